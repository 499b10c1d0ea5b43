#pragma once

#include <QString>

#include <utility>

// The user's regional number format. Numbers that the user types and sees use these separators;
// numbers in files never do. Everything here is read anew at every call, so a change of the
// regional settings takes effect at the next call.

namespace fyrel::platform {

// The four separators that the start-up compares to warn about an inconsistent locale.
struct NumberSeparators {
    QString decimal;
    QString thousand;
    QString monetaryDecimal;
    QString monetaryThousand;
};

// Where the separators come from. The program uses the system's; a test installs a fixed one.
class LocaleSource {
public:
    virtual ~LocaleSource() = default;
    // The separator of what the user types and sees.
    virtual QString decimalSeparator() const = 0;
    virtual NumberSeparators separators() const = 0;
};

// The source in force: the installed one, or the system's.
const LocaleSource& CurrentLocale();

// A locale with given separators, for tests and for a check that must not depend on the machine.
class FixedLocale final : public LocaleSource {
public:
    explicit FixedLocale(NumberSeparators separators) : separators_(std::move(separators)) {}
    // Only the decimal separator matters to most callers; the others follow the usual pairing.
    static FixedLocale WithDecimal(const QString& decimal);
    QString decimalSeparator() const override { return separators_.decimal; }
    NumberSeparators separators() const override { return separators_; }

private:
    NumberSeparators separators_;
};

// Installs a source for the lifetime of the object and puts the previous one back afterwards.
class ScopedLocale {
public:
    explicit ScopedLocale(const LocaleSource& source);
    ~ScopedLocale();
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    const LocaleSource* previous_;
};

} // namespace fyrel::platform
