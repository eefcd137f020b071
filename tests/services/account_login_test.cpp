// Sign-in and compliance in the menu scene, driven through the controls a player uses.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/scene.h"
#include "engine/time.h"
#include "game/core/global_controller.h"
#include "game/services/account_login.h"
#include "game/services/local_compliance_service.h"
#include "game/services/local_login_service.h"
#include "support/game_fixture.h"

namespace {

// Each test starts on the menu scene and works through its buttons and input field. What happened
// is then read from four places: which objects are active, the log, the account file in the data
// directory, and the user held by the compliance service.
class AccountLoginTest : public GameFixture {
protected:
    // The base fixture is set up before the scene loads. A test that plants its own account file
    // must load the scene again, since this first load has already looked for one.
    void SetUp() override {
        GameFixture::SetUp();
        LoadScene("CaiDan");
    }
    std::filesystem::path AccountFile() const { return dataDir / "account.json"; }
    void StoreSignIn(const std::string& account) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a following LoadScene reads it. The name goes in unescaped and must
        // not contain quotes or backslashes.
        std::ofstream(AccountFile()) << R"({"account": ")" << account << R"(", "token": "storedtoken1234567890"})";
    }
    std::string ReadAccountFile() const {
        std::ifstream in(AccountFile());
        std::stringstream ss;
        // With no file the stream yields nothing and the result is an empty string, so a search in
        // it simply fails.
        ss << in.rdbuf();
        return ss.str();
    }
    // Needs the login splash on screen and no stored sign-in in use, or the dialog would not open.
    // The ASSERT leaves only this helper, not the calling test, so callers check the outcome
    // themselves.
    void SignInAs(const std::string& account) {
        Press("ZhanghaoDenglu.denlgu");
        Frames(2);
        ASSERT_TRUE(IsActive("SignInDialog"));
        Find("AccountName")->GetComponent<InputField>()->SetText(account);
        Click("SignInConfirm");
        Frames(4);
    }
    // Shows that a sign-in got as far as the compliance service, not merely that the dialog
    // closed. It is empty once the account has been signed out by switching.
    const std::string& CheckedUser() const {
        return Find("LocalComplianceService")->GetComponent<LocalComplianceService>()->currentUser();
    }
    // The id is derived from the client id and the account name, so tests can work out the
    // expected value instead of storing one.
    std::string UserIdOf(const std::string& account) const {
        return LocalLoginService::UserIdFor(ZhanghaoDenglu::Instance()->clientId, account);
    }
};

// The game can be left by the pause menu or by quxiao(), and both must bring back the same menu
// state. The second round starts from the menu the first one returned to, so it also covers a
// repeated trip.
TEST_F(AccountLoginTest, BackFromTheGameThePlayerIsStillSignedInOnTheMenu) {
    SignInAs("小李");
    ASSERT_FALSE(IsActive("Denglujiemian"));
    for (const char* way : {"返回主菜单", "放弃存档"}) {
        SCOPED_TRACE(way);
        Click("EnterGame");
        Click("SlotCard0/Enter");
        // A scene change asked for by a click stays pending until it is applied; checking the
        // active scene before this would still find the menu.
        SceneManager::ApplyPendingLoad();
        Frames(2);
        ASSERT_EQ(SceneManager::Active()->name(), "SampleScene");
        // The conversion to std::string makes this compare the text; two char pointers would
        // compare addresses.
        if (std::string(way) == "返回主菜单") {
            Key(KeyCode::Escape);
            Click("BackToMenu");
        } else {
            Global().quxiao();
        }
        SceneManager::ApplyPendingLoad();
        Frames(4);
        ASSERT_EQ(SceneManager::Active()->name(), "CaiDan");
        // It came back on the sign-in splash, and 登录 had to be pressed again.
        EXPECT_FALSE(IsActive("Denglujiemian"));
        EXPECT_FALSE(IsActive("SignInDialog"));
        EXPECT_EQ(CheckedUser(), UserIdOf("小李"));
    }
    // Signed out, the next return from the game finds the splash, with no sign-in asked for.
    Press("ZhanghaoDenglu.tuichu");
    Frames(2);
    Click("EnterGame");
    Click("SlotCard0/Enter");
    SceneManager::ApplyPendingLoad();
    Frames(2);
    Key(KeyCode::Escape);
    Click("BackToMenu");
    SceneManager::ApplyPendingLoad();
    Frames(4);
    EXPECT_TRUE(IsActive("Denglujiemian"));
    EXPECT_FALSE(IsActive("SignInDialog"));
}

// A stored sign-in does not pass the splash by itself: the button is still pressed, and only the
// dialog is left out. The absent 当前未登录 line tells this path from the interactive one, which does
// log it.
TEST_F(AccountLoginTest, AStoredSignInSkipsTheDialog) {
    StoreSignIn("老王");
    LoadScene("CaiDan");  // the service reads the stored sign-in when it starts
    ASSERT_TRUE(IsActive("Denglujiemian"));
    Press("ZhanghaoDenglu.denlgu");
    Frames(4);
    EXPECT_TRUE(LogContains("已登录"));
    EXPECT_FALSE(LogContains("当前未登录"));
    EXPECT_FALSE(IsActive("SignInDialog"));
    EXPECT_EQ(CheckedUser(), UserIdOf("老王"));
    EXPECT_TRUE(LogContains("登陆成功" + UserIdOf("老王")));
    EXPECT_TRUE(LogContains("code: 500 error Message:"));
    EXPECT_FALSE(IsActive("Denglujiemian"));
}

TEST_F(AccountLoginTest, AnInteractiveSignInIsKeptAndOpensTheMenu) {
    SignInAs("小明");
    EXPECT_TRUE(LogContains("当前未登录"));
    EXPECT_FALSE(IsActive("SignInDialog"));
    EXPECT_FALSE(IsActive("Denglujiemian"));
    EXPECT_TRUE(IsActive("CompliancePanel"));
    EXPECT_EQ(CheckedUser(), UserIdOf("小明"));
    EXPECT_NE(ReadAccountFile().find("小明"), std::string::npos);
    // The next visit of the menu finds the sign-in.
    LoadScene("CaiDan");
    Press("ZhanghaoDenglu.denlgu");
    Frames(4);
    EXPECT_FALSE(IsActive("SignInDialog"));
    EXPECT_FALSE(IsActive("Denglujiemian"));
}

// The stored token is a credential: the file is the player's alone, even where an older file was readable by
// everyone, and a link at its name is replaced rather than written through.
TEST_F(AccountLoginTest, TheStoredSignInIsReadableOnlyByThePlayer) {
    namespace fs = std::filesystem;
    // The link in the second round points to this file, whose content must survive the sign-in.
    const fs::path elsewhere = dataDir / "elsewhere.txt";
    std::ofstream(elsewhere) << "untouched";
    for (const bool link : {false, true}) {
        // The name has to be free first, because create_symlink throws if something is already
        // there. Removing a missing file is no error.
        fs::remove(AccountFile());
        if (link) {
            fs::create_symlink(elsewhere, AccountFile());
        } else {
            std::ofstream(AccountFile()) << "{}";
            // The mode is set explicitly because the umask may have created the file with tighter
            // rights, and the test needs one that everyone can read to begin with.
            fs::permissions(AccountFile(), fs::perms(0644));
        }
        SignInAs("小明");
        EXPECT_EQ(fs::status(AccountFile()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
        // The status() call above follows links, so it could report the mode of a link's target;
        // symlink_status looks at the name itself and shows that a real file now stands there.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(AccountFile())));
        EXPECT_NE(ReadAccountFile().find("小明"), std::string::npos);
        // Signing out brings the splash back, which SignInAs needs in the next round.
        Press("ZhanghaoDenglu.tuichu");
        Frames(2);
    }
    std::ifstream in(elsewhere);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "untouched");
}

// A name the dialog would refuse (control characters that could forge log lines) read from the file, or a pipe at
// the file's name: the stored sign-in is unreadable, the player signs in again, and the start never waits.
TEST_F(AccountLoginTest, AStoredSignInTheDialogWouldRefuseAsksForASignIn) {
    namespace fs = std::filesystem;
    // The lambdas capture nothing, so they convert to plain function pointers and get the path as
    // an argument.
    const struct {
        const char* what;
        void (*make)(const fs::path& file);
    } cases[] = {
        {"a forged line",
         [](const fs::path& f) {
             // In the raw string \n stays as two characters, which keeps the JSON valid; it
             // becomes a real line break only when the file is parsed.
             std::ofstream(f) << R"({"account": "老王\n[error] forged", "token": "storedtoken1234567890"})";
         }},
        {"a pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(AccountFile());
        c.make(AccountFile());
        // Opening a pipe for reading normally blocks until a writer appears, and none ever does
        // here, so a plain open would hang the test at this load.
        LoadScene("CaiDan");
        Press("ZhanghaoDenglu.denlgu");
        Frames(4);
        EXPECT_TRUE(IsActive("SignInDialog"));
        EXPECT_TRUE(LogContains("the stored sign-in"));
        for (const std::string& line : LogLines()) EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        Click("SignInCancel");
        Frames(2);
    }
}

// Cancelling must leave no trace: no account file, no compliance panel, and the splash still there
// so that a second attempt can succeed.
TEST_F(AccountLoginTest, CancellingLogsTheCodeAndKeepsTheLoginScreen) {
    Press("ZhanghaoDenglu.denlgu");
    Frames(2);
    Click("SignInCancel");
    Frames(4);
    EXPECT_TRUE(LogContains("encounter exception:80002 message:"));
    EXPECT_TRUE(LogContains("登录取消"));
    EXPECT_FALSE(IsActive("SignInDialog"));
    EXPECT_TRUE(IsActive("Denglujiemian"));
    EXPECT_FALSE(IsActive("CompliancePanel"));
    EXPECT_FALSE(std::filesystem::exists(AccountFile()));
    // The player can try again.
    SignInAs("小明");
    EXPECT_FALSE(IsActive("Denglujiemian"));
}

TEST_F(AccountLoginTest, ABlankNameIsRefusedWithAHint) {
    for (const char* name : {"", "   "}) {
        // A refused name leaves the dialog open, so the second round normally goes straight to the
        // input field.
        if (!IsActive("SignInDialog")) {
            Press("ZhanghaoDenglu.denlgu");
            Frames(2);
        }
        Find("AccountName")->GetComponent<InputField>()->SetText(name);
        Click("SignInConfirm");
        Frames(2);
        EXPECT_TRUE(IsActive("SignInDialog")) << "[" << name << "]";
        EXPECT_EQ(TextOf("SignInHint"), "请输入账号名");
    }
    EXPECT_TRUE(IsActive("Denglujiemian"));
}

// The text breaks off before the closing brace, so it already fails as JSON, whatever the type of
// the account value.
TEST_F(AccountLoginTest, AnUnreadableStoredSignInMeansSigningInAgain) {
    std::ofstream(AccountFile()) << "{\"account\": 3";
    LoadScene("CaiDan");
    Press("ZhanghaoDenglu.denlgu");
    Frames(2);
    EXPECT_TRUE(LogContains("is unreadable"));
    EXPECT_TRUE(IsActive("SignInDialog"));
}

// Switching clears the file, the panel and the checked user just as a sign-out should, but unlike
// tuichu it leaves the splash hidden.
TEST_F(AccountLoginTest, SwitchingAccountSignsOut) {
    SignInAs("小明");
    ASSERT_FALSE(IsActive("Denglujiemian"));
    Click("SwitchAccount");
    Frames(2);
    EXPECT_TRUE(LogContains("code: 1001 error Message:"));
    EXPECT_FALSE(std::filesystem::exists(AccountFile()));
    EXPECT_FALSE(IsActive("CompliancePanel"));
    EXPECT_TRUE(CheckedUser().empty());
    EXPECT_FALSE(IsActive("Denglujiemian")) << "this answer does not bring the login screen back";
}

TEST_F(AccountLoginTest, SigningOutShowsTheLoginScreenForAnotherAccount) {
    SignInAs("小明");
    Press("ZhanghaoDenglu.tuichu");
    // No frame runs between the press and these checks, so signing out has to take effect within
    // the call itself.
    EXPECT_TRUE(IsActive("Denglujiemian"));
    EXPECT_FALSE(IsActive("CompliancePanel"));
    EXPECT_FALSE(std::filesystem::exists(AccountFile()));
    SignInAs("小红");
    EXPECT_EQ(CheckedUser(), UserIdOf("小红"));
    EXPECT_NE(UserIdOf("小红"), UserIdOf("小明"));
    // Asking twice for the same account must give the same id; a random or counted id would lose
    // the player's identity at the next sign-in.
    EXPECT_EQ(UserIdOf("小明"), LocalLoginService::UserIdFor(ZhanghaoDenglu::Instance()->clientId, "小明"));
}

// Scaled time stands still here, so a sign-in that waited on it would never finish within the
// frames SignInAs runs.
TEST_F(AccountLoginTest, SignInWorksWhileTheMenuRunsPaused) {
    Time::timeScale = 0;  // as after a bankruptcy give-up
    SignInAs("小明");
    EXPECT_FALSE(IsActive("Denglujiemian"));
}

TEST_F(AccountLoginTest, SecretsAppearOnlyRedactedInTheLog) {
    SignInAs("小明");
    const std::string file = ReadAccountFile();
    const auto at = file.find("\"token\": \"");
    ASSERT_NE(at, std::string::npos);
    // The searched text is 10 characters long, so at + 10 is the first character of the token, and
    // the distance to the next quote is its length. This relies on the writer putting one space
    // after the colon.
    const std::string token = file.substr(at + 10, file.find('"', at + 10) - at - 10);
    // An empty token would be found in every line and fail the loop for the wrong reason, and a
    // very short one would be largely given away by its four-character prefix.
    ASSERT_GE(token.size(), 16u);
    const std::string clientToken = ZhanghaoDenglu::Instance()->clientToken;
    for (auto& line : LogLines()) {
        EXPECT_EQ(line.find(token), std::string::npos) << line;
        EXPECT_EQ(line.find(clientToken), std::string::npos) << line;
    }
    // Only the first four characters may be logged, followed by an ellipsis; a token starting with
    // abcdefgh would appear as abcd….
    EXPECT_TRUE(LogContains("AccessToken{token=" + token.substr(0, 4) + "…}"));
    EXPECT_TRUE(LogContains(clientToken.substr(0, 4) + "…"));
}

}  // namespace
