// An installation into a temporary prefix, checked as a user would meet it.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/test_data.h"
#include "tests/support/text_compare.h"

namespace tavisko {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;

struct CommandRun {
    int status = -1;
    std::string out;  // standard output and standard error together
};

// Runs a shell command, its output caught in a file beside the prefix.
CommandRun Shell(const std::string& command) {
    const fs::path log =
        fs::temp_directory_path() / ("tavisko-install-" + std::to_string(::getpid()) + ".log");
    CommandRun run;
    const int raw = std::system((command + " >'" + log.string() + "' 2>&1").c_str());
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = ReadFile(log);
    fs::remove(log);
    return run;
}

std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

// One installation for every test of the suite.
class InstalledTree : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Under /tmp rather than $TMPDIR, which may be a folder that the
        // ordinary user cannot enter.
        std::string dir = "/tmp/tavisko-prefix-XXXXXX";
        ASSERT_NE(::mkdtemp(dir.data()), nullptr);
        prefix_ = dir;
        // Readable by the ordinary user who runs the installed copy.
        fs::permissions(prefix_, fs::perms::owner_all | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read |
                                     fs::perms::others_exec);
        install_ = Shell("'" TAVISKO_CMAKE_COMMAND "' --install '" TAVISKO_BUILD_DIR "' --prefix " +
                         Quoted(prefix_));
    }
    static void TearDownTestSuite() { fs::remove_all(prefix_); }

    void SetUp() override { ASSERT_EQ(install_.status, 0) << install_.out; }

    static fs::path prefix_;
    static CommandRun install_;
};
fs::path InstalledTree::prefix_;
CommandRun InstalledTree::install_;

TEST_F(InstalledTree, HoldsEveryFileInItsPlace) {
    for (const char* file : {
             "bin/tavisko",
             "bin/tavisko-css",
             TAVISKO_WEB_MODULE,
             "share/tavisko/temp.tem",
             "share/applications/tavisko.desktop",
             "share/metainfo/com.example.orvane.tavisko.metainfo.xml",
             "share/mime/packages/tavisko.xml",
             "share/icons/hicolor/32x32/apps/tavisko.png",
             "share/icons/hicolor/256x256/apps/tavisko.png",
             "share/man/man1/tavisko-css.1",
         }) {
        EXPECT_TRUE(fs::is_regular_file(prefix_ / file)) << file;
    }
    // The program's folder holds programs only.
    std::vector<std::string> programs;
    for (const auto& entry : fs::directory_iterator(prefix_ / "bin")) {
        programs.push_back(entry.path().filename().string());
    }
    std::sort(programs.begin(), programs.end());
    EXPECT_EQ(programs, (std::vector<std::string>{"tavisko", "tavisko-css"}));
}

TEST_F(InstalledTree, DesktopEntryAndMetainfoAreValid) {
    const CommandRun desktop =
        Shell("desktop-file-validate " + Quoted(prefix_ / "share/applications/tavisko.desktop"));
    EXPECT_EQ(desktop.status, 0) << desktop.out;
    EXPECT_EQ(desktop.out, "");
    const CommandRun metainfo =
        Shell("appstreamcli validate --no-net " +
              Quoted(prefix_ / "share/metainfo/com.example.orvane.tavisko.metainfo.xml"));
    EXPECT_EQ(metainfo.status, 0) << metainfo.out;

    const std::string entry = ReadFile(prefix_ / "share/applications/tavisko.desktop");
    EXPECT_NE(entry.find("\nExec=tavisko %f\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nMimeType=application/x-tavisko;\n"), std::string::npos) << entry;
}

// The shared-mime-info tool compiles the package, and a .tavisko name maps
// to the type the desktop entry names.
TEST_F(InstalledTree, MimePackageGivesTheFileType) {
    const fs::path mime = prefix_ / "mime-check";
    fs::create_directories(mime / "packages");
    fs::copy_file(prefix_ / "share/mime/packages/tavisko.xml", mime / "packages/tavisko.xml");
    const CommandRun update = Shell("update-mime-database " + Quoted(mime));
    EXPECT_EQ(update.status, 0) << update.out;
    EXPECT_NE(ReadFile(mime / "globs2").find(":application/x-tavisko:*.tavisko"), std::string::npos)
        << ReadFile(mime / "globs2");
    fs::remove_all(mime);
}

TEST_F(InstalledTree, CssProgramReadsSettingsFiles) {
    const fs::path css = prefix_ / "bin/tavisko-css";
    const fs::path data = testing::TestDataDir();
    const CommandRun plain =
        Shell(Quoted(css) + " --css " + Quoted(data / "link-example.settings"));
    EXPECT_EQ(plain.status, 0);
    EXPECT_TRUE(testing::SameText(ReadFile(data / "link-example.plain.css"), plain.out));

    const CommandRun page =
        Shell(Quoted(css) + " --template " + Quoted(prefix_ / "share/tavisko/temp.tem") + " " +
              Quoted(fs::path(TAVISKO_EXAMPLES_DIR) / "sample.tavisko"));
    EXPECT_EQ(page.status, 0) << page.out;
    EXPECT_NE(page.out.find("<style type='text/css'>\r\n"), std::string::npos) << page.out;
    EXPECT_NE(page.out.find("</html>"), std::string::npos) << page.out;
}

// The Debian package: the same tree under /usr, its dependencies found from
// the linked libraries.
TEST(DebianPackage, HoldsTheInstalledTreeUnderUsr) {
    std::string dir = "/tmp/tavisko-package-XXXXXX";
    ASSERT_NE(::mkdtemp(dir.data()), nullptr);
    const fs::path out(dir);
    const CommandRun pack = Shell("'" TAVISKO_CPACK_COMMAND "' --config '" TAVISKO_BUILD_DIR
                                  "/CPackConfig.cmake' -G DEB -B " +
                                  Quoted(out));
    ASSERT_EQ(pack.status, 0) << pack.out;
    std::vector<fs::path> packages;
    for (const auto& entry : fs::directory_iterator(out)) {
        if (entry.path().extension() == ".deb") packages.push_back(entry.path());
    }
    ASSERT_EQ(packages.size(), 1u) << pack.out;

    const CommandRun contents = Shell("dpkg-deb -c " + Quoted(packages[0]));
    EXPECT_EQ(contents.status, 0) << contents.out;
    for (const char* file :
         {"./usr/bin/tavisko\n", "./usr/bin/tavisko-css\n", "./usr/" TAVISKO_WEB_MODULE "\n",
          "./usr/share/tavisko/temp.tem\n", "./usr/share/applications/tavisko.desktop\n",
          "./usr/share/mime/packages/tavisko.xml\n", "./usr/share/man/man1/tavisko-css.1\n"}) {
        EXPECT_NE(contents.out.find(file), std::string::npos) << file << contents.out;
    }
    const CommandRun depends = Shell("dpkg-deb -f " + Quoted(packages[0]) + " Depends");
    EXPECT_NE(depends.out.find("libqt6webenginewidgets6"), std::string::npos) << depends.out;
    EXPECT_NE(depends.out.find("libqt6webenginecore6-bin"), std::string::npos) << depends.out;
    // The Qt release whose platform font database the window uses.
    EXPECT_NE(depends.out.find("qt6-base-abi (= 6."), std::string::npos) << depends.out;
    fs::remove_all(out);
}

// The installed window, offscreen, through a probe program that runs the
// Preview command from the installed bin/ and prints where the template was
// read and the page written.
class InstalledPreview : public InstalledTree {
protected:
    void SetUp() override {
        InstalledTree::SetUp();
        fs::copy_file(TAVISKO_PREVIEW_PROBE, probe_, fs::copy_options::overwrite_existing);
        // A line only the installed template holds, to see which one was read.
        if (ReadFile(template_).find(kMark) == std::string::npos) {
            std::ofstream(template_, std::ios::binary | std::ios::app) << kMark;
        }
    }
    void TearDown() override { fs::remove(probe_); }

    // Runs the probe with only these variables set; `asUser` goes before the
    // command (empty: as this process's user).
    CommandRun Preview(const std::string& asUser, const fs::path& home,
                       const std::string& xdgCacheHome) {
        std::string command = "cd / && " + asUser +
                              " env -i PATH=/usr/bin:/bin HOME=" + Quoted(home) +
                              " QT_QPA_PLATFORM=offscreen";
        // Chromium refuses its sandbox to root.
        if (asUser.empty() && ::geteuid() == 0) command += " QTWEBENGINE_DISABLE_SANDBOX=1";
        if (!xdgCacheHome.empty()) command += " XDG_CACHE_HOME=" + Quoted(xdgCacheHome);
        return Shell(command + " " + Quoted(probe_));
    }

    // The probe read the installed template and wrote the page into `folder`,
    // which belongs to `uid` and to no one else, and nothing into bin/.
    void ExpectPageIn(const CommandRun& run, const fs::path& folder, uid_t uid) {
        ASSERT_EQ(run.status, 0) << run.out;
        const fs::path page = folder / "temp.html";
        EXPECT_NE(run.out.find("template " + template_.string() + "\n"), std::string::npos)
            << run.out;
        EXPECT_NE(run.out.find("page " + page.string() + "\n"), std::string::npos) << run.out;
        const std::string text = ReadFile(page);
        EXPECT_NE(text.find("<style type='text/css'>\r\n"), std::string::npos) << text;
        EXPECT_NE(text.find(kMark), std::string::npos) << text;

        struct stat info {};
        ASSERT_EQ(::stat(folder.c_str(), &info), 0);
        EXPECT_EQ(info.st_uid, uid);
        EXPECT_EQ(info.st_mode & 0777, 0700u);
        EXPECT_FALSE(fs::exists(prefix_ / "bin/temp.html"));
    }

    static constexpr const char* kMark = "<!-- installed -->\r\n";
    const fs::path probe_ = prefix_ / "bin/tavisko-preview-probe";
    const fs::path template_ = prefix_ / "share/tavisko/temp.tem";
};

// An ordinary user, who may not write into the program's folder: the page
// goes into that user's cache folder.
TEST_F(InstalledPreview, AsAnOrdinaryUserGoesToTheUsersCache) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to run the program as another user";
    const passwd* nobody = ::getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    const fs::path home = prefix_ / "home-nobody";
    fs::create_directories(home);
    ASSERT_EQ(::chown(home.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    const std::string asNobody = "setpriv --reuid=" + std::to_string(nobody->pw_uid) +
                                 " --regid=" + std::to_string(nobody->pw_gid) + " --clear-groups";

    struct Case {
        const char* what;
        std::string xdgCacheHome;  // empty: unset
        fs::path expectedFolder;
    };
    const Case cases[] = {
        {"XDG_CACHE_HOME set", (home / "xdg-cache").string(), home / "xdg-cache/tavisko"},
        {"XDG_CACHE_HOME unset", "", home / ".cache/tavisko"},
        {"XDG_CACHE_HOME relative, ignored", "relative-cache", home / ".cache/tavisko"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(c.expectedFolder);
        ExpectPageIn(Preview(asNobody, home, c.xdgCacheHome), c.expectedFolder, nobody->pw_uid);
    }
}

// The user who installed the tree may write into its bin/, yet an installed
// program keeps its page in the cache folder too.
TEST_F(InstalledPreview, ByTheInstallingUserGoesToTheCacheToo) {
    const fs::path home = prefix_ / "home-owner";
    fs::create_directories(home);
    ExpectPageIn(Preview("", home, ""), home / ".cache/tavisko", ::geteuid());
}

// Without a working web module (removed, or a file that is no library) the
// window still starts and writes the page; the Preview command then says in
// its message box that the module is missing or cannot be loaded, instead
// of failing silently or crashing.
TEST_F(InstalledPreview, WithoutAWorkingWebModuleThePreviewSaysWhy) {
    const fs::path module = prefix_ / TAVISKO_WEB_MODULE;
    const fs::path kept = prefix_ / "kept-module";
    fs::rename(module, kept);
    struct Case {
        const char* what;
        const char* content;  // nullptr: no file at all
        const char* message;
    };
    const Case cases[] = {
        {"missing", nullptr, "が見つかりません"},
        {"not a library", "not a library\n", "を読み込めません"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(module);
        if (c.content != nullptr) std::ofstream(module, std::ios::binary) << c.content;
        const fs::path home = prefix_ / "home-no-module";
        fs::remove_all(home);
        fs::create_directories(home);
        const CommandRun run = Preview("", home, "");
        EXPECT_EQ(run.status, 1) << run.out;
        EXPECT_NE(run.out.find("failure プレビュー用モジュール"), std::string::npos) << run.out;
        EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
        EXPECT_TRUE(fs::exists(home / ".cache/tavisko/temp.html"));
    }
    fs::remove(module);
    fs::rename(kept, module);
}

// The installed program itself, run by an ordinary user with a settings file
// named on its command line. The Preview command and the close come on
// standard input, through the channel the start-up benchmark drives the
// window with. The page in the user's cache folder carries the file's
// settings and the installed template, and ending with the settings the
// file holds leaves no recovery file.
TEST_F(InstalledPreview, TheWindowOpensItsFileAndPreviewsForAnOrdinaryUser) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to run the program as another user";
    const passwd* nobody = ::getpwnam("nobody");
    ASSERT_NE(nobody, nullptr);
    const fs::path home = prefix_ / "home-window";
    fs::create_directories(home);
    const fs::path settings = home / "sample.tavisko";
    fs::copy_file(fs::path(TAVISKO_EXAMPLES_DIR) / "sample.tavisko", settings,
                  fs::copy_options::overwrite_existing);
    for (const fs::path& path : {home, settings}) {
        ASSERT_EQ(::chown(path.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
    }

    const fs::path marks = prefix_ / "window-marks";
    // The time limit ends the run should a message box wait for an answer.
    const CommandRun run =
        Shell("cd / && printf 'preview\\nclose\\n' | timeout 120 setpriv --reuid=" +
              std::to_string(nobody->pw_uid) + " --regid=" + std::to_string(nobody->pw_gid) +
              " --clear-groups env -i PATH=/usr/bin:/bin HOME=" + Quoted(home) +
              " QT_QPA_PLATFORM=offscreen TAVISKO_BENCH_MARKS=3 " +
              Quoted(prefix_ / "bin/tavisko") + " " + Quoted(settings) + " 3>" + Quoted(marks));
    EXPECT_EQ(run.status, 0) << run.out;
    const std::string marked = ReadFile(marks);
    EXPECT_NE(marked.find("command "), std::string::npos) << marked;
    EXPECT_NE(marked.find("close "), std::string::npos) << marked;

    const std::string page = ReadFile(home / ".cache/tavisko/temp.html");
    EXPECT_NE(page.find("background-image : url(bg.png);"), std::string::npos) << page;
    EXPECT_NE(page.find(kMark), std::string::npos) << page;
    EXPECT_FALSE(fs::exists(prefix_ / "bin/temp.html"));
    EXPECT_FALSE(fs::exists(home / ".local/state/tavisko/recovery.tavisko"));
}

}  // namespace
}  // namespace tavisko
