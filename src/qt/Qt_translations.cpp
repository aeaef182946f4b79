#include "qt/Qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstring>

namespace {

// Qt's base catalogue with the file type names under the names Qt 6 asks them by: the catalogue
// keeps "Folder", "%1 File" and the like under the file model's and the icon provider's old
// context names, so Qt 6's icon provider would get no Russian for them.
class QtBaseTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override
    {
        QString text = QTranslator::translate(context, sourceText, disambiguation, n);
        if (!text.isEmpty() || context == nullptr || std::strcmp(context, "QAbstractFileIconProvider") != 0)
            return text;
        for (const char* older : {"QFileIconProvider", "QFileSystemModel", "QFileDialog"}) {
            text = QTranslator::translate(older, sourceText, nullptr, n);
            if (!text.isEmpty())
                return text;
        }
        return text;
    }
};

}  // namespace

bool InstallQtTranslations()
{
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    QLocale::setDefault(russian);
    // One translator for the program's life, installed once however often this is called.
    static QTranslator* translator = nullptr;
    if (translator != nullptr)
        return true;
    auto* loaded = new QtBaseTranslator(QCoreApplication::instance());
    if (!loaded->load(russian, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete loaded;
        return false;
    }
    QCoreApplication::installTranslator(loaded);
    translator = loaded;
    return true;
}
