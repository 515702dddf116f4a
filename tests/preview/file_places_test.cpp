// Where the template is looked up and where the preview page goes, decided
// from the inputs alone.
#include "preview/file_places.h"

#include <gtest/gtest.h>

namespace tavisko {
namespace {

// TemplateCandidates gives two places in order: temp.tem in the program folder itself, then
// share/tavisko/temp.tem under that folder's parent, so /opt/tv/bin leads to
// /opt/tv/share/tavisko.
TEST(TemplatePlaces, BesideTheProgramThenTheDataFolder) {
    EXPECT_EQ(TemplateCandidates(QStringLiteral("/opt/tv/bin")),
              QStringList({QStringLiteral("/opt/tv/bin/temp.tem"),
                           QStringLiteral("/opt/tv/share/tavisko/temp.tem")}));

    // ChooseTemplatePath returns the first candidate the predicate accepts, so when both exist the
    // one beside the program wins.
    const QStringList candidates{QStringLiteral("/a/temp.tem"), QStringLiteral("/b/temp.tem")};
    EXPECT_EQ(ChooseTemplatePath(candidates, [](const QString&) { return true; }),
              QStringLiteral("/a/temp.tem"));
    // Only the /b path passes here, so the first candidate is skipped.
    EXPECT_EQ(ChooseTemplatePath(
                  candidates, [](const QString& p) { return p.startsWith(QStringLiteral("/b")); }),
              QStringLiteral("/b/temp.tem"));
    // Nothing found: the failure names the place beside the program.
    EXPECT_EQ(ChooseTemplatePath(candidates, [](const QString&) { return false; }),
              QStringLiteral("/a/temp.tem"));
}

TEST(PagePlaces, BesideTheProgramOrInTheUsersCache) {
    struct Case {
        const char* what;
        bool writable;
        bool installed;
        const char* xdgCacheHome;
        const char* expected;
    };
    // The rows show that the program folder is used only when it is writable and not installed,
    // whatever XDG_CACHE_HOME holds. Otherwise the page goes to XDG_CACHE_HOME/tavisko when that
    // value is absolute, with a trailing slash dropped. When the value is empty or relative, it
    // goes to the home folder's .cache/tavisko.
    const Case cases[] = {
        {"writable, a copy of its own", true, false, "/var/cache/u", "/opt/tv/bin"},
        {"writable, installed", true, true, "", "/home/u/.cache/tavisko"},
        {"read-only, no XDG_CACHE_HOME", false, true, "", "/home/u/.cache/tavisko"},
        {"read-only, not installed", false, false, "", "/home/u/.cache/tavisko"},
        {"read-only, XDG_CACHE_HOME set", false, true, "/var/cache/u", "/var/cache/u/tavisko"},
        {"read-only, XDG_CACHE_HOME with a trailing slash", false, true, "/var/cache/u/",
         "/var/cache/u/tavisko"},
        {"read-only, relative XDG_CACHE_HOME ignored", false, true, "cache",
         "/home/u/.cache/tavisko"},
        {"read-only, XDG_CACHE_HOME starting with a dot ignored", false, true, "./c",
         "/home/u/.cache/tavisko"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The inputs come in order: program folder, writable, installed, the XDG_CACHE_HOME value
        // and the home folder.
        EXPECT_EQ(ChoosePageFolder({QStringLiteral("/opt/tv/bin"), c.writable, c.installed,
                                    QString::fromUtf8(c.xdgCacheHome), QStringLiteral("/home/u")}),
                  QString::fromUtf8(c.expected));
    }
}

}  // namespace
}  // namespace tavisko
