/*
 * Keeps form fields as a list of unique names with text values, and converts it to and from
 * URL-encoded bytes. The lookups and set search the list from the front, and decode and the list
 * constructor both go through set, so a repeated name keeps its first place and takes its last
 * value.
 */
#include "runtime/net/FormFields.h"

#include <algorithm>

namespace rt {

namespace {

QString unescaped(QByteArray piece) {
    // Plus signs become blanks before the escapes are resolved; the other way round, "%2B" would
    // end as a blank too.
    return QString::fromUtf8(QByteArray::fromPercentEncoding(piece.replace('+', ' ')));
}

} // namespace

FormFields::FormFields(std::initializer_list<std::pair<QString, Value>> fields) {
    for (const auto& [name, value] : fields)
        set(name, value);
}

FormFields FormFields::decode(const QByteArray& encoded) {
    FormFields fields;
    for (const QByteArray& pair : encoded.split('&')) {
        // Without an equals sign the whole piece is the name and the value is empty.
        const qsizetype equals = pair.contains('=') ? pair.indexOf('=') : pair.size();
        // Skips the empty piece in "a=1&&b=2".
        if (!pair.isEmpty())
            fields.set(unescaped(pair.left(equals)), unescaped(pair.mid(equals + 1)));
    }
    return fields;
}

QByteArray FormFields::encode() const {
    QByteArrayList pairs;
    for (const auto& [name, value] : fields_)
        pairs << name.toUtf8().toPercentEncoding() + '=' + value.toUtf8().toPercentEncoding();
    return pairs.join('&');
}

void FormFields::set(const QString& name, const Value& value) {
    if (const auto found = std::ranges::find(fields_, name, &Field::name); found != fields_.end())
        found->value = value.toString();
    else
        fields_.push_back({name, value.toString()});
}

bool FormFields::contains(const QString& name) const {
    return std::ranges::find(fields_, name, &Field::name) != fields_.end();
}

QString FormFields::value(const QString& name) const {
    const auto found = std::ranges::find(fields_, name, &Field::name);
    return found != fields_.end() ? found->value : QString();
}

QStringList FormFields::names() const {
    QStringList names;
    for (const Field& field : fields_)
        names << field.name;
    return names;
}

} // namespace rt
