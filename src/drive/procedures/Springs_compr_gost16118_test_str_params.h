#pragma once
#include <string>

#include "drive/procedures/Springs_gost16118_test_str_params_base.h"

struct SpringsComprGost16118TestParams;

const char* SpringComprPreloadName(int preload);
bool IsSpringComprPreloadValid(int preload);

// The spring compression test's settings as the operator typed them, stored per user test type.
class SpringsComprGost16118TestStrParams : public SpringsGost16118TestStrParamsBase {
public:
    int SpringComprPreload = 0;  // 0 none, 1 to coil contact, 2 to a force, 3 to a deformation, 4 to a height

    SpringsComprGost16118TestStrParams() { Reset(); }
    void Reset();
    // 0, or the code of the first bad setting; ValidateMessage gives its text.
    int Validate() const;
    static std::string ValidateMessage(int code);
    // Modes, units and values; the run's speed, direction, start force and height are left alone.
    void GetParams(SpringsComprGost16118TestParams& block) const;

    void LoadSection(const IniFile* ini, const std::string& section);
    void SaveSection(IniFile* ini, const std::string& section) const;
    // Always resets; then reads the current user test type's section when the type is a compression spring test.
    void LoadForUserTestType(const IniFile* ini, const UserTestTypeList& types);
    // Constant values (action 2) are written only when force is set.
    void SaveForUserTestType(IniFile* ini, const UserTestTypeList& types, bool force) const;

    static constexpr int ModelIndex = 86;
    static constexpr const char* SectionPrefix = "SpringsComprGost16118TestParams ";
};
