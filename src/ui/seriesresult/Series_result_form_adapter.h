#pragma once

class TSeriesResultForm;

// The series window as the result window keeps it after opening one of the series' tests.
class ISeriesResultForm {
public:
    virtual void SelectRow(int recordIndex) = 0;

protected:
    ~ISeriesResultForm() = default;
};

// Selects the record's row in its window.
class SeriesResultFormAdapter final : public ISeriesResultForm {
public:
    explicit SeriesResultFormAdapter(TSeriesResultForm* owner) : owner_(owner) {}

    void SelectRow(int recordIndex) override;
    TSeriesResultForm* Owner() const { return owner_; }

private:
    TSeriesResultForm* owner_;
};
