/*
 * Checks components from the sheet to the screen: styles are registered, merged with their
 * parents, turned into components, redrawn in batches, grouped as windows and disposed of. Making
 * a style writes the merged attributes into its registered element and drops its parentStyle, so
 * the order of making, editing and adding matters in most of the style tests. Some compare the
 * factory with a simple model of the merge, others count the parent styles it reads to show that
 * known results are reused and that edits invalidate just what depends on them.
 */
#include "framework/ui/core/Component.h"
#include "framework/instance/ComponentGroupManager.h"
#include "framework/utils/ObjectUtils.h"
#include "tests/framework/ui/StyleTest.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <random>

namespace framework {
namespace {

using test::HasText;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

struct Panel final : Component {
    // Skipping empty parts means that a panel with no group set belongs to none, rather than to
    // one with an empty name.
    QStringList groups() const override { return group.split(u',', Qt::SkipEmptyParts); }
    void onProppertiesUpdate() override { ++draws; }

    QString group;
    // Counts redraws, so a test can tell one batch from several single changes.
    int draws = 0;
};

// The group is a registered field so that a style's group attribute can fill it.
const auto registration = rt::defineClass<Panel, Component>(test::StyleTest::unit, "test.Panel")
                              .constructor()
                              .field("group", &Panel::group);

/// Art that no sheet lists.
struct Swatch final : rt::BitmapData {
    Swatch() : BitmapData(4, 4) {}
};

const auto swatch =
    rt::defineClass<Swatch, rt::BitmapData>(test::StyleTest::unit, "test.Swatch").constructor();

struct Components : test::StyleTest {
    // Making is not a plain read: it also merges the parents into the style's element. The style
    // must get test.Panel from itself or a parent for the cast to give a panel.
    rt::Ref<Panel> panel(const QString& style) { return factory().creat(style).as<Panel>(); }

    /// The sheet's root is kept, for other views of its elements than those of the registries.
    rt::Ref<rt::Xml> addSheet(const QString& elements, const QString& setName = "test") {
        const auto sheet = rt::Xml::parse(rt::format("<style name='{}'>{}</style>", setName, elements));
        factory().setup(*sheet);
        return sheet;
    }

    // Finds the element through the sheet instead of the registry, which gives a second way to
    // edit the same style. Null if the sheet has no such style.
    static rt::Ref<rt::Xml> viewOf(const rt::Xml& sheet, const QString& stylename) {
        for (const auto& style : sheet.descendants("component")) {
            if (style->attribute("stylename") == stylename)
                return style;
        }
        return nullptr;
    }

    // Gives an empty text when the action throws nothing. Exceptions other than rt::Error pass
    // through and fail the test.
    QString errorOf(const std::function<void()>& action) {
        try {
            action();
        } catch (const rt::Error& error) {
            return error.message();
        }
        return {};
    }
};

TEST_F(Components, ABatchRedrawsOnceWithAllItsNames) {
    const auto component = rig.make<Component>();
    std::vector<ChangeSet> redraws;
    // The set is copied while the event is being handled, so each entry keeps the names of its own
    // redraw.
    component->addEventListener(
        ComponentEvent::PROPERTIES_CHANGED,
        {rig.observer(), [&](ComponentEvent& event) { redraws.push_back(*event.changedProperties()); }});
    component->setWidth(10);
    // Setting the same width again is no change and causes no redraw.
    component->setWidth(10);
    // Halves round upwards: 10.5 becomes 11 and -2.5 becomes -2. The move adds no entry to the
    // redraws.
    component->move(10.5, -2.5);
    component->beginChanges();
    component->beginChanges();
    component->setHeight(5);
    // Batches nest. This commit closes the inner one only, so the tip gap below still joins the
    // height, and the second commit redraws once for both.
    component->commitChanges();
    component->setTipGapH(2);
    component->commitChanges();

    EXPECT_THAT(redraws, ElementsAre(ElementsAre("width"), UnorderedElementsAre("height", "tipGap")));
    EXPECT_EQ(component->position(), QPointF(11, -2));
}

TEST_F(Components, OneDisposedOfInItsOwnRedrawNeverRedrawsAgain) {
    const auto component = rig.make<Panel>();
    // The component disposes of itself from within its first redraw. Neither the later width nor
    // an explicit commit may then raise the count above 1.
    component->addEventListener(ComponentEvent::PROPERTIES_CHANGED, {component.get(), &Panel::dispose});
    component->setWidth(10);
    component->setWidth(20);
    component->commitChanges();
    EXPECT_TRUE(component->isDie);
    EXPECT_EQ(component->draws, 1);
}

TEST_F(Components, StylesInheritAndALoopOfParentsEnds) {
    // The parents run a, b, c and back to a. The style b lies inside another element, so styles
    // are found at any depth, and the attribute odd matches no property and is ignored.
    addStyles(
        R"(<component stylename="a" parentStyle="b" width="12.5" visible="false" mouseEnabled="0" odd="1"/>
                 <g><component stylename="b" parentStyle="c" width="99" height="0x10"/></g>
                 <component stylename="c" parentStyle="a" classname="test.Panel" tipGapV="7.9"/>)");
    const auto made = panel("a");
    // The width is a's own, which wins over b's 99; the height is b's hexadecimal 0x10, so 16.
    EXPECT_EQ(QSizeF(made->width(), made->height()), QSizeF(12.5, 16));
    // 7.9 loses its fraction because the property is an integer.
    EXPECT_EQ(made->tipGapV(), 7);
    EXPECT_FALSE(made->visible());
    // The text 0 leaves this property true, while the text false above switches visible off.
    EXPECT_TRUE(made->mouseEnabled());
    // All the attributes of a style are applied as one batch.
    EXPECT_EQ(made->draws, 1);

    // The first component made has the number 1, and disposing of it takes it out of the lookup.
    EXPECT_EQ(factory().getComponentByID(1), made);
    made->dispose();
    EXPECT_FALSE(factory().getComponentByID(1));
}

TEST_F(Components, EveryStyleOfALoopOfParentsGetsAllOfItInWhateverOrderTheyAreMade) {
    using Attributes = std::vector<rt::Xml::Attribute>;
    // Puts the stylename first, where the sheet has it, because the comparison below depends on
    // the order of attributes.
    const auto withName = [](const QString& prefix, const char* name, Attributes more) {
        more.insert(more.begin(), {"stylename", prefix + name});
        return more;
    };
    const Attributes a{{"width", "12.5"}, {"odd", "1"}};
    const Attributes b{{"width", "99"}, {"height", "0x10"}};
    const Attributes c{{"classname", "test.Panel"}, {"tipGapV", "7.9"}};
    // Own attributes come first, then those each further parent adds. For b: its width and height,
    // then c's class and gap, then only odd from a, since b already has a width. No list has a
    // parentStyle, as making removes it. The style d enters the loop from outside.
    const std::pair<const char*, Attributes> merged[] = {
        {"a", {a[0], a[1], b[1], c[0], c[1]}},
        {"b", {b[0], b[1], c[0], c[1], a[1]}},
        {"c", {c[0], c[1], a[0], a[1], b[1]}},
        {"d", {{"tipGapH", "3"}, a[0], a[1], b[1], c[0], c[1]}},
    };
    // Each letter is a style, made in that order. In "ad" the style d reads an a that is already
    // merged, in "da" one that is not, and the result must be the same.
    for (const QString order : {"ad", "da", "bd", "cbad", "dcba"}) {
        // The prefix keeps the styles of one order apart from the others, which share the registry
        // and would clash by name.
        const QString prefix = order + "-";
        addStyles(QString(R"(<component stylename="@a" parentStyle="@b" width="12.5" odd="1"/>
                             <component stylename="@b" parentStyle="@c" width="99" height="0x10"/>
                             <component stylename="@c" parentStyle="@a" classname="test.Panel" tipGapV="7.9"/>
                             <component stylename="@d" parentStyle="@a" tipGapH="3"/>)")
                      .replace(u'@', prefix),
                  order);
        for (const QChar style : order)
            panel(prefix + style);
        for (const auto& [style, attributes] : merged) {
            // Styles that were not made still have their unmerged elements, so they are left out.
            if (order.contains(QString::fromLatin1(style))) {
                EXPECT_EQ(factory().model().getComonentStyle(prefix + style)->attributes(),
                          withName(prefix, style, attributes))
                    << "order " << order.toStdString() << ", style " << style;
            }
        }
    }
}

TEST_F(Components, AParentChangedAfterAChildWasMadeReachesTheChildrenMadeAfterIt) {
    addStyles(R"(<component stylename="top" height="2"/>
                 <component stylename="parent" parentStyle="top" classname="test.Panel" width="1"/>
                 <component stylename="first" parentStyle="parent"/>
                 <component stylename="second" parentStyle="parent"/>
                 <component stylename="third" parentStyle="parent"/>
                 <component stylename="fourth" parentStyle="parent"/>)");
    const auto sizeOf = [&](const char* style) {
        const auto made = panel(style);
        return QSizeF(made->width(), made->height());
    };
    EXPECT_EQ(sizeOf("first"), QSizeF(1, 2));
    // This is the registered element itself, so edits on it count for children made later.
    const auto parent = factory().model().getComonentStyle("parent");
    parent->setAttribute("width", "5");
    EXPECT_EQ(sizeOf("second"), QSizeF(5, 2));
    // The parent was never made, so its own parent still counts.
    factory().model().getComonentStyle("top")->setAttribute("height", "7");
    EXPECT_EQ(sizeOf("third"), QSizeF(5, 7));
    // Cuts the parent off from top. The class is the parent's own, so the children are still
    // panels, but no height reaches them.
    parent->removeAttribute("parentStyle");
    EXPECT_EQ(sizeOf("fourth"), QSizeF(5, 0));
    // The first child was merged when it was first made, and its element no longer names a parent,
    // so it keeps the old values.
    EXPECT_EQ(sizeOf("first"), QSizeF(1, 2));
}

/// Styles as their elements stand, merged as they read: the parent's attributes that the style lacks are
/// appended, its parentStyle with them, until a parent that is missing or was met before. An element may
/// name an attribute twice, as the parser takes it; an edit finds the first.
struct PlainStyles {
    using Attributes = std::vector<rt::Xml::Attribute>;
    QHash<QString, Attributes> styles;

    // Finds the first attribute of that name, which is what decides how doubled names behave in
    // the methods below.
    static Attributes::iterator find(Attributes& attributes, const QString& name) {
        return std::ranges::find(attributes, name, &rt::Xml::Attribute::name);
    }

    void set(const QString& style, const QString& name, const QString& value) {
        Attributes& attributes = styles[style];
        if (const auto at = find(attributes, name); at != attributes.end())
            at->value = value;
        else
            attributes.push_back({name, value});
    }

    // Erases the first occurrence only, so a doubled attribute is still there afterwards with its
    // second value.
    void remove(const QString& style, const QString& name) {
        Attributes& attributes = styles[style];
        if (const auto at = find(attributes, name); at != attributes.end())
            attributes.erase(at);
    }

    // Looks at the growing list for each attribute, so a name that occurs twice in the data is
    // taken once, with its first value.
    void combine(const QString& style, const Attributes& data) {
        for (const auto& attribute : data) {
            if (find(styles[style], attribute.name) == styles[style].end())
                styles[style].push_back(attribute);
        }
    }

    // Follows the parents by rewriting one element. Each round takes the parentStyle off, then
    // merges the parent, which brings that parent's own parentStyle along for the next round. For
    // a with parent b and b with parent c, a first gains b's attributes and the name c, then c's.
    void make(const QString& style) {
        QSet<QString> met{style};
        for (;;) {
            Attributes& element = styles[style];
            const auto at = find(element, "parentStyle");
            if (at == element.end())
                return;
            const QString parent = at->value;
            // Erased before the merge, as a parentStyle still in place would keep out the
            // parent's. It is gone even when the parent is missing, so a parent that is added
            // later no longer reaches this style.
            element.erase(at);
            if (met.contains(parent) || !styles.contains(parent))
                return;
            met.insert(parent);
            // The parent is passed as a copy, so growing the style's list cannot disturb the list
            // being read.
            combine(style, styles.value(parent));
        }
    }
};

TEST_F(Components, StylesMadeChangedAndAddedInAnyOrderMergeAsTheyRead) {
    // A fixed seed repeats the same trials on each run, so a failure can be reproduced.
    std::mt19937 random(19);
    // Gives 0 to count - 1, so the count must be at least 1.
    const auto below = [&](int count) { return std::uniform_int_distribution(0, count - 1)(random); };
    // Styles 0 to 6 are in the set from the start. Number 7 is the one that parents may name
    // before it is added.
    constexpr int styles = 7;
    for (int trial = 0; trial < 300; ++trial) {
        // Every other trial has custom styles of the names of the component styles of the trial before, so
        // that what is known of one registry must not stand for the other.
        const bool customs = trial % 2;
        const QString tag = customs ? "custom" : "component";
        const auto registered = [&](const QString& stylename) {
            return customs ? factory().model().getCustomObjectStyle(stylename)
                           : factory().model().getComonentStyle(stylename);
        };
        const auto name = [&](int style) { return rt::format("t{}-s{}", trial / 2, style); };
        // Most have a parent, some none or one that comes with a later set; each has some of four names,
        // and some name one of them twice.
        const auto randomStyle = [&](int style) {
            PlainStyles::Attributes attributes{{"stylename", name(style)}, {"classname", "test.Panel"}};
            std::array names{"p0", "p1", "p2", "p3"};
            std::ranges::shuffle(names, random);
            // Takes up to three names from the front of the shuffled four, so they differ from one
            // another.
            for (int more = below(4); more-- > 0;)
                attributes.push_back({names[more], rt::format("{}", below(100))});
            // Repeats the first name if any was taken above; otherwise this is its only
            // occurrence.
            if (below(4) == 0)
                attributes.push_back({names[0], rt::format("{}", below(100))});
            // The parentStyle may land anywhere, even before the stylename, and may name the style
            // itself, which is the shortest loop.
            if (below(5) > 0)
                attributes.insert(attributes.begin() + below(int(attributes.size()) + 1),
                                  {"parentStyle", name(below(styles + 1))});
            QString element = "<" + tag;
            for (const auto& [attribute, value] : attributes)
                element += rt::format(" {}='{}'", attribute, value);
            return std::pair(attributes, element + "/>");
        };
        PlainStyles expected;
        QString set;
        for (int style = 0; style < styles; ++style) {
            auto [attributes, element] = randomStyle(style);
            expected.styles.insert(name(style), attributes);
            set += element;
        }
        const auto sheet = addSheet(set, rt::format("t{}", trial));
        // Searches the first sheet only. The style added later comes from another one, and is
        // reached through the registry.
        const auto inSheet = [&](const QString& stylename) {
            for (const auto& style : sheet->descendants(tag)) {
                if (style->attribute("stylename") == stylename)
                    return style;
            }
            return rt::Ref<rt::Xml>();
        };

        QStringList steps;
        for (int step = 0; step < 16; ++step) {
            const int style = below(styles);
            // The registry's view of the element or the sheet's, and an edit elsewhere in the sheet.
            auto element = registered(name(style));
            if (const auto view = inSheet(name(style)); view && below(2))
                element = view;
            sheet->setAttribute("step", rt::toText(step));
            // Four of the nine outcomes edit the element, the other five make the style.
            switch (below(9)) {
            case 0: {
                const QString attribute = rt::format("p{}", below(4));
                // Starts at 100, above the random values of 0 to 99, so an edited value cannot be
                // mistaken for an original one.
                const QString value = rt::format("{}", 100 + step);
                element->setAttribute(attribute, value);
                expected.set(name(style), attribute, value);
                steps << rt::format("{}.{}={}", style, attribute, value);
                break;
            }
            case 1: {
                // May give a parent to a style that was already made, which the next make must
                // then follow.
                const QString parent = name(below(styles + 1));
                element->setAttribute("parentStyle", parent);
                expected.set(name(style), "parentStyle", parent);
                steps << rt::format("{}.parentStyle={}", style, parent);
                break;
            }
            case 2: {
                const QString attribute = below(2) ? "parentStyle" : rt::format("p{}", below(4));
                element->removeAttribute(attribute);
                expected.remove(name(style), attribute);
                steps << rt::format("{} without {}", style, attribute);
                break;
            }
            case 3: {
                // Another style's element, or one of no style, merged in.
                const int other = below(styles + 1);
                const auto data = other < styles
                                      ? registered(name(other))
                                      : rt::Xml::parse(rt::format("<d p{}='{}'/>", below(4), step));
                const auto attributes = data->attributes();
                ObjectUtils::combineXML(element, data);
                expected.combine(name(style), attributes);
                steps << rt::format("{} combined with {}", style, data->toString());
                break;
            }
            default:
                if (customs)
                    factory().creatCustomObject(name(style));
                else
                    panel(name(style));
                expected.make(name(style));
                steps << rt::format("make {}", style);
            }
            // Added halfway through. Styles made before this have lost a parentStyle that named
            // it, while those made afterwards pick it up.
            if (step == 8 && !expected.styles.contains(name(styles))) {
                auto [attributes, added] = randomStyle(styles);
                addStyles(added, rt::format("t{}-late", trial));
                expected.styles.insert(name(styles), attributes);
                steps << "add " + added;
            }
            // Compares all the styles after each step, not just the one that was touched, so a
            // make that altered a parent would show. The order of attributes counts too. Stopping
            // at the first difference keeps the printed steps down to those that led to it.
            for (const auto& [stylename, attributes] : expected.styles.asKeyValueRange()) {
                ASSERT_EQ(registered(stylename)->attributes(), attributes)
                    << registered(stylename)->toString().toStdString() << " " << stylename.toStdString()
                    << " after " << steps.join("; ").toStdString() << "\n"
                    << set.toStdString();
            }
        }
    }
}

TEST_F(Components, AChildTakesTheFirstOfAnAttributeThatItsParentNamesTwice) {
    // The parser takes such an element as it stands; a merge takes an attribute that it lacks only once.
    addStyles(R"(<component stylename="base" classname="test.Panel" width="1" width="2"/>
                 <component stylename="middle" parentStyle="base" height="3" height="4"/>
                 <component stylename="child" parentStyle="middle"/>)");
    const auto child = panel("child");
    // The child takes width 1 from base and height 3 from middle, the first of each pair.
    EXPECT_EQ(QSizeF(child->width(), child->height()), QSizeF(1, 3));
    EXPECT_THAT(factory().model().getComonentStyle("child")->attributes(),
                ElementsAre(rt::Xml::Attribute{"stylename", "child"}, rt::Xml::Attribute{"height", "3"},
                            rt::Xml::Attribute{"classname", "test.Panel"}, rt::Xml::Attribute{"width", "1"}));
    // A style keeps its own attributes as they stand.
    EXPECT_EQ(panel("base")->width(), 2);
}

TEST_F(Components, ALongChainOfParentsIsWalkedOnce) {
    // Walked again for every child, with a search of the styles met at every step, this takes an hour.
    constexpr int length = 10'000;
    constexpr int children = 1'000;
    QString chain;
    for (int style = 0; style < length; ++style)
        chain += rt::format(R"(<component stylename="s{}" parentStyle="s{}" width="{}"/>)", style, style + 1,
                            style);
    // The last style closes the chain into a loop by naming s0, and is the only one with the class
    // and the height, so a child gets these only if the whole chain is followed.
    chain += rt::format(R"(<component stylename="s{}" parentStyle="s0" classname="test.Panel" height="3"/>)",
                        length);
    for (int child = 0; child < children; ++child)
        chain += rt::format(R"(<component stylename="c{}" parentStyle="s0" group="{}"/>)", child, child);
    addStyles(chain);

    for (int child = 0; child < children; ++child) {
        const auto made = panel(rt::format("c{}", child));
        ASSERT_EQ(made->group, rt::toText(child));
        // The width 0 is that of s0, the nearest parent. The height 3 comes from the far end.
        ASSERT_EQ(QSizeF(made->width(), made->height()), QSizeF(0, 3));
    }
    // Each style of the chain is made too, without a walk of its own through the rest of it.
    for (int style = 0; style < length; ++style)
        ASSERT_EQ(panel(rt::format("s{}", style))->width(), style);
    EXPECT_THAT(factory().model().getComonentStyle("c0")->attributes(),
                ElementsAre(rt::Xml::Attribute{"stylename", "c0"}, rt::Xml::Attribute{"group", "0"},
                            rt::Xml::Attribute{"width", "0"}, rt::Xml::Attribute{"classname", "test.Panel"},
                            rt::Xml::Attribute{"height", "3"}));

    // A parent that comes with a later set reaches the children made after it.
    addStyles(R"(<component stylename="x" parentStyle="m"/>
                 <component stylename="y" parentStyle="x" classname="test.Panel"/>
                 <component stylename="z" parentStyle="x" classname="test.Panel"/>)",
              "early");
    // The parent m does not exist yet, so y is made without a height. The style x is only read
    // here, not made, so its element still names m and z can find it below.
    EXPECT_EQ(panel("y")->height(), 0);
    addStyles(R"(<component stylename="m" height="3"/>)", "late");
    EXPECT_EQ(panel("z")->height(), 3);
}

TEST_F(Components, EditsOfOtherElementsBetweenMakesLeaveWhatStylesResolveTo) {
    // Had any edit anywhere cleared what is known, each style would walk the rest of the chain again.
    constexpr int length = 4'000;
    // The note and the bitmap entry are there for the edits below, which change the same sheet
    // without touching a component style.
    QString chain = R"(<note source="ui.swf"/><bitmapData resourceLink="art.Listed" width="4" height="4"/>)";
    for (int style = 0; style < length; ++style)
        chain += rt::format(R"(<component stylename="s{}" parentStyle="s{}" width="{}"/>)", style, style + 1,
                            style);
    chain += rt::format(R"(<component stylename="s{}" classname="test.Panel" height="3"/>)", length);
    const auto sheet = addSheet(chain);
    const auto other = rt::Xml::parse("<config><item/></config>");

    // Changes that no component style depends on: elsewhere in the sheet, in a separate document
    // by attribute and by merge, through a bitmap of an unlisted class, and in a bitmap entry.
    const std::function<void(int)> edits[] = {
        [&](int step) { sheet->child("note")->setAttribute("source", rt::format("ui{}.swf", step)); },
        [&](int step) { other->child("item")->setAttribute("n", rt::toText(step)); },
        [&](int step) {
            ObjectUtils::combineXML(other->child("item"), rt::Xml::parse(rt::format("<d a{}='1'/>", step)));
        },
        [&](int) { factory().creatBitmap("test.Swatch"); },
        [&](int step) { sheet->child("bitmapData")->setAttribute("width", rt::toText(step % 5)); },
    };
    for (int style = 0; style < length; ++style) {
        ASSERT_EQ(panel(rt::format("s{}", style))->width(), style);
        // The first make reads s0 to s4000, 4001 styles with itself. The total must then stay
        // there, as each later style is already known from that walk.
        ASSERT_EQ(factory().parentStylesRead(), std::size_t(length + 1)) << "after s" << style;
        edits[style % std::size(edits)](style);
    }
}

TEST_F(Components, AStyleEditedThroughAnotherViewOfItsElementReachesTheChildrenMadeAfterIt) {
    const auto sheet = addSheet(R"(<component stylename="top" classname="test.Panel" height="2"/>
                                   <component stylename="parent" parentStyle="top" width="1"/>
                                   <component stylename="first" parentStyle="parent"/>
                                   <component stylename="second" parentStyle="parent"/>
                                   <component stylename="third" parentStyle="parent"/>
                                   <component stylename="elsewhere" parentStyle="base" width="4"/>
                                   <component stylename="base" classname="test.Panel" height="9"/>
                                   <component stylename="otherChild" parentStyle="elsewhere"/>)");
    // Reads is the number of styles that this one make looks up, the style itself included.
    const auto made = [&](const char* style, std::size_t reads) {
        const std::size_t before = factory().parentStylesRead();
        const auto component = panel(style);
        EXPECT_EQ(factory().parentStylesRead() - before, reads) << style;
        return QSizeF(component->width(), component->height());
    };
    // Three reads: first, parent and top.
    EXPECT_EQ(made("first", 3), QSizeF(1, 2));
    EXPECT_EQ(made("otherChild", 3), QSizeF(4, 9));

    // The edit bypasses the registry's view of the element, yet the children made next must notice
    // it.
    viewOf(*sheet, "parent")->setAttribute("width", "5");
    // Only what read the parent is worked out again; the other chain is still known.
    EXPECT_EQ(made("second", 2), QSizeF(5, 2));
    // Already resolved as a step on the way to otherChild, so making it reads nothing.
    EXPECT_EQ(made("elsewhere", 0), QSizeF(4, 9));

    // A merge onto the grandparent's element reaches the grandchildren through the parent.
    ObjectUtils::combineXML(viewOf(*sheet, "top"), rt::Xml::parse(R"(<d height="7" tipGapV="6"/>)"));
    // The merge above adds the gap but not its height of 7, since top already has a height of 2.
    // Only this direct edit changes it, to 8.
    viewOf(*sheet, "top")->setAttribute("height", "8");
    const auto third = panel("third");
    EXPECT_EQ(QSizeF(third->width(), third->height()), QSizeF(5, 8));
    EXPECT_EQ(third->tipGapV(), 6);
    // Made before the merge, so it keeps its own result without the gap.
    EXPECT_EQ(panel("first")->tipGapV(), 0);
}

TEST_F(Components, AStyleThatWouldHoldMoreAttributesWithItsParentsThanAClassHasPropertiesIsAnError) {
    // Each style adds one of its own; the last one also has the class. Style n ends with 302 - n.
    constexpr int length = 300;
    QString chain;
    for (int style = 0; style < length; ++style)
        chain +=
            rt::format(R"(<component stylename="s{}" parentStyle="s{}" a{}="1"/>)", style, style + 1, style);
    chain += rt::format(R"(<component stylename="s{}" classname="test.Panel"/>)", length);
    addStyles(chain);

    // With 302 - 45 = 257 attributes, s45 is one over the limit, while s46 fits exactly with 256.
    EXPECT_EQ(errorOf([&] { panel("s45"); }),
              "The style s45 holds more than 256 attributes with those of its parents.");
    // The error leaves the element as it was, with its parentStyle in place, instead of half
    // merged.
    EXPECT_EQ(factory().model().getComonentStyle("s45")->attribute("parentStyle"), "s46");
    // The failed walk from s45 went through s46, which must still be usable.
    EXPECT_TRUE(panel("s46"));
    EXPECT_EQ(factory().model().getComonentStyle("s46")->attributes().size(), 256u);
    EXPECT_THAT(errorOf([&] { panel("s0"); }), HasText("s0 holds more than 256"));
}

TEST_F(Components, BadStylesGiveErrorsThatTheCallerCanCatch) {
    addStyles(R"(<component stylename="a" classname="test.Missing"/>)");
    // Repeats the set under the same default name. This raises no error and has no effect: a still
    // asks for its missing class below. The same style in a set of another name is an error.
    addStyles(R"(<component stylename="a"/>)");
    EXPECT_EQ(errorOf([&] { addStyles(R"(<component stylename="a"/>)", "other"); }),
              "样式重名。。。请注意检查!!!!!!!!a");
    // The missing class matters only when the style is made, since adding it above went through.
    EXPECT_THAT(errorOf([&] { factory().creat("a"); }), HasText("test.Missing"));
    EXPECT_THAT(errorOf([&] { factory().creatCustomObject("b"); }), HasText("no style named b"));
    // A filter set, in contrast, fails as soon as it is added.
    EXPECT_THAT(errorOf([&] { addStyles(R"(<set type="test.Gone"/>)", "third"); }), HasText("test.Gone"));
}

TEST_F(Components, FiltersComeFromSharedSets) {
    addStyles(R"(<set stylename="glow" type="runtime.GlowFilter" args="0xff0000, 1, 4, 4"/>
                 <set stylename="grey" type="runtime.ColorMatrixFilter"
                      args="1,0,0,0,0, 1,0,0,0,0, 1,0,0,0,0, 0,0,0,1,0"/>)");
    const rt::Value glow = factory().model().getSet("glow");
    const rt::Value grey = factory().model().getSet("grey");
    EXPECT_EQ(glow.get("color"), 0xff0000);
    // The twenty numbers in args become a single matrix, not twenty separate arguments.
    EXPECT_EQ(grey.get("matrix").get("length"), 20);

    // A comma separates frames and a bar separates the filters of one frame. The word null gives a
    // frame without filters.
    const rt::Value frames = classNamed("com.fennick.ui.ComponentFactory")
                                 .get("Instance")
                                 .call("creatFrameFilters", {"null, glow|unknown|grey"});
    const auto listed = rt::fromValue<std::vector<rt::Arguments>>(frames);
    // An unknown name keeps its place as an empty value, so the filters after it do not move up.
    EXPECT_THAT(listed, ElementsAre(ElementsAre(), ElementsAre(glow, rt::Value(), grey)));
}

TEST_F(Components, AGroupHoldsOneWindowAndASecondRequestClosesIt) {
    addStyles(R"(<component stylename="bag" classname="test.Panel" group="left,items"/>
                 <component stylename="shop" classname="test.Panel" group="items"/>
                 <component stylename="loner" classname="test.Panel"/>)");
    // The bag belongs to two groups, and sharing just one of them with the shop is enough for a
    // conflict.
    const auto bag = factory().createComponentGroupByStylename("bag");
    QStringList heard;
    for (const char* type : {ComponentEvent::GROUP_CONFLICT, Component::DISPOSE})
        bag->addEventListener(type, {rig.observer(), [&](rt::Event& event) { heard << event.type(); }});

    const auto shop = factory().createComponentGroupByStylename("shop");
    // The order matters: the window learns of the conflict before it is closed.
    EXPECT_THAT(heard, ElementsAre("GROUP_CONFLICT", "dispose"));
    // The second request returns the window that was open, but already disposed of, so it works as
    // a toggle.
    EXPECT_EQ(factory().createComponentGroupByStylename("shop"), shop);
    EXPECT_TRUE(shop->isDie);
    // A style without a group cannot be managed this way.
    EXPECT_THROW(factory().createComponentGroupByStylename("loner"), rt::Error);

    // The first bag was closed by the conflict, so its groups are free and this makes a new one.
    const auto reopened = factory().createComponentGroupByStylename("bag");
    stage().addChild(reopened);
    singleton<ComponentGroupManager>().disposeAllOpenFrame();
    EXPECT_TRUE(reopened->isDie);
    // Closing the window must also remove it from the manager, or the next request would count as
    // a second one.
    EXPECT_FALSE(singleton<ComponentGroupManager>().hasInstanceClass("bag"));
}

} // namespace
} // namespace framework
