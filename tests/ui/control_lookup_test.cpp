// Finding controls by name through the kept index gives findChild's answer
// also after widgets are made, renamed, moved or deleted.
#include "ui/control_lookup.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QWidget>
#include <memory>

namespace tavisko::ui {
namespace {

TEST(ControlLookupTest, KeptNamesFollowChangesToTheWidgets) {
    QWidget root;
    auto* frame = new QWidget(&root);
    auto* field = new QLineEdit(frame);
    field->setObjectName("Field");
    auto* other = new QLineEdit(frame);
    other->setObjectName("Other");

    // The first lookup indexes root; later ones are answered from it.
    EXPECT_EQ(FindControl(root, "Field"), field);
    EXPECT_EQ(FindControl(root, "Other"), other);
    EXPECT_EQ(FindControlAs<QLineEdit>(root, "Other"), other);

    // Made after the index.
    auto* late = new QLineEdit(frame);
    late->setObjectName("Late");
    EXPECT_EQ(FindControl(root, "Late"), late);

    // Renamed: the old name goes to the widget that now bears it.
    field->setObjectName("Renamed");
    other->setObjectName("Field");
    EXPECT_EQ(FindControl(root, "Field"), other);
    EXPECT_EQ(FindControl(root, "Renamed"), field);

    // Deleted, and its name given to a new widget.
    delete other;
    auto* again = new QLineEdit(&root);
    again->setObjectName("Field");
    EXPECT_EQ(FindControl(root, "Field"), again);

    // Moved out from under root, while another widget under root bears the name.
    QWidget elsewhere;
    again->setParent(&elsewhere);
    auto* stays = new QLineEdit(frame);
    stays->setObjectName("Field");
    EXPECT_EQ(FindControl(root, "Field"), stays);
}

TEST(ControlLookupTest, ANameBorneTwiceGoesWhereFindChildGoes) {
    // findChild prefers a direct child to a deeper widget of the same name.
    QWidget root;
    auto* frame = new QWidget(&root);
    auto* deep = new QLineEdit(frame);
    deep->setObjectName("Twice");
    auto* shallow = new QLineEdit(&root);
    shallow->setObjectName("Twice");
    ASSERT_EQ(root.findChild<QWidget*>("Twice"), shallow);
    EXPECT_EQ(FindControl(root, "Twice"), shallow);
    delete shallow;
    EXPECT_EQ(FindControl(root, "Twice"), deep);
}

TEST(ControlLookupTest, EachRootHasItsOwnNames) {
    // A root deleted and another made, perhaps at the same address, is indexed afresh.
    for (int i = 0; i < 3; ++i) {
        auto root = std::make_unique<QWidget>();
        auto* field = new QLineEdit(root.get());
        field->setObjectName(QStringLiteral("Field%1").arg(i));
        EXPECT_EQ(FindControl(*root, QStringLiteral("Field%1").arg(i).toStdString()), field);
    }
}

}  // namespace
}  // namespace tavisko::ui
