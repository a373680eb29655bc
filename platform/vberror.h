#pragma once
// Run-time errors with the numbers and German descriptions that the programs show.
#include <QString>
#include <exception>

namespace vb {

QString ErrorDescription(int number);

class VbError : public std::exception {
public:
    explicit VbError(int number, QString description = {});
    int Number() const { return number_; }
    const QString& Description() const { return description_; }
    const char* what() const noexcept override { return what_.constData(); }

private:
    int number_;
    QString description_;
    QByteArray what_;
};

[[noreturn]] void Raise(int number);

}  // namespace vb
