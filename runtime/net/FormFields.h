#pragma once

#include "runtime/core/Value.h"

#include <QStringList>

#include <initializer_list>
#include <vector>

namespace rt {

/// The fields of a query or a form, in the order in which they were first set.
class FormFields {
public:
    struct Field {
        QString name;
        QString value;

        bool operator==(const Field&) const = default;
    };

    FormFields() = default;
    /// `{{"user", name}, {"rnd", 0.25}}`; each value is kept as its text.
    FormFields(std::initializer_list<std::pair<QString, Value>> fields);

    /// Reads "a=1&b=2".
    static FormFields decode(const QByteArray& encoded);
    /// Everything but letters, digits and "-._~" is escaped, "+" and the blank included.
    QByteArray encode() const;

    /// A field that is already there keeps its place.
    void set(const QString& name, const Value& value);
    bool contains(const QString& name) const;
    /// Empty for a missing field.
    QString value(const QString& name) const;
    QStringList names() const;

    bool isEmpty() const { return fields_.empty(); }
    auto begin() const { return fields_.begin(); }
    auto end() const { return fields_.end(); }

    bool operator==(const FormFields&) const = default;

private:
    std::vector<Field> fields_;
};

} // namespace rt
