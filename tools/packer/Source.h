#pragma once

#include "runtime/core/Error.h"

#include <pugixml.hpp>

#include <deque>
#include <map>
#include <optional>
#include <set>

namespace packer {

class Source;

/// One element of a source, with the attributes that it inherits. Every mistake is thrown as an rt::Error
/// that says where it stands.
class Element {
public:
    Element(Source& source, pugi::xml_node node) : source_(&source), node_(node) {}

    QString tag() const { return node_.name(); }
    /// The child elements. They inherit from this one.
    std::vector<Element> children() const;
    /// The text between the tags.
    QString content() const;
    /// The same element, inheriting from `user` in place of its parent.
    Element usedBy(const Element& user) const;

    /// An attribute of the element itself, with each "$name" replaced by the inherited attribute of that
    /// name.
    std::optional<QString> own(const char* name) const;
    /// The attribute from the element or from the nearest one that it inherits from.
    std::optional<QString> inherited(const char* name) const;
    QString required(const char* name) const;

    double number(const char* name) const { return parseNumber(required(name)); }
    double number(const char* name, double fallback) const { return numberIn(own(name), fallback); }
    int whole(const char* name, int fallback) const { return rt::toInt(number(name, fallback)); }
    double numberIn(const std::optional<QString>& text, double fallback) const;
    double parseNumber(const QString& text) const;

    template <rt::NamedEnum Enum>
    Enum wordIn(const std::optional<QString>& text, Enum fallback) const {
        return text ? static_cast<Enum>(indexOf(*text, rt::EnumNames<Enum>::names)) : fallback;
    }

    [[noreturn]] void fail(const QString& complaint) const;

private:
    friend class Source;

    QString expand(QString text) const;
    std::size_t indexOf(const QString& word, std::span<const char* const> words) const;

    Source* source_;
    pugi::xml_node node_;
    std::shared_ptr<const Element> outer_;
    int depth_ = 0;
};

/// The words of a list, which blanks or commas separate.
QStringList splitList(const QString& list);

/// A parsed source with the files that it includes.
class Source {
public:
    /// Included files are looked for in `folder`.
    Source(const QByteArray& xml, QString folder);
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    const Element& root() const { return root_; }
    /// The root's children, with the children of each included file in place of its "include".
    const std::vector<Element>& definitions() const { return definitions_; }
    /// The definition with that "id" or "class". The lack of one is a mistake in `user`.
    const Element& find(const Element& user, const QString& name) const;

    /// Fails for an attribute that nothing has asked its element for, which is nearly always a misspelling.
    void rejectUnreadAttributes();

private:
    friend class Element;

    Element parse(const QByteArray& xml);
    void collect(const Element& parent);

    QString folder_;
    std::deque<pugi::xml_document> documents_;
    std::set<pugi::xml_node> readElements_;
    std::set<pugi::xml_attribute> readAttributes_;
    QStringList included_;
    std::vector<Element> definitions_;
    std::map<QString, std::size_t> positions_;
    Element root_;
};

} // namespace packer
