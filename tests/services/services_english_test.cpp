// The services' screens in English: the login screen, the sign-in dialog with its hints, the play-time check, the
// consent question, the video with its countdown and the notice that no video is ready.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/services/ad_script_mode.h"
#include "game/services/ads.h"
#include "game/services/local_ad_service.h"
#include "support/in_english.h"

namespace {
class ServicesInEnglishTest : public InEnglish {
protected:
    void SetUp() override {
        InEnglish::SetUp();
        Ads::callbacks().clear();
    }
    void TearDown() override {
        Ads::callbacks().clear();
        InEnglish::TearDown();
    }
};

TEST_F(ServicesInEnglishTest, TheLoginScreensReadEnglish) {
    LoadScene("CaiDan");
    ExpectEnglish("Denglujiemian");
    Press("ZhanghaoDenglu.denlgu");
    Frames(2);  // the sign-in dialog opens on a frame update
    Click("SignInConfirm");
    EXPECT_EQ(TextOf("SignInHint"), "Please type an account name");
    ExpectEnglish("SignInDialog");
    Find("AccountName")->GetComponent<InputField>()->SetText("Ada");
    Click("SignInConfirm");
    Frames(30);
    ASSERT_TRUE(IsActive("CompliancePanel"));
    ExpectEnglish("CompliancePanel");
}

TEST_F(ServicesInEnglishTest, TheVideoAndItsQuestionsReadEnglish) {
    LoadScene();
    ExpectEnglish("AdConsent");
    ExpectEnglish("AdNotReadyNotice");
    SetAdScriptMode(AdScriptMode::Interactive);
    ASSERT_TRUE(Ads::instance->IsReady());
    Ads::PlayAd([] {}, [] {});
    ASSERT_TRUE(IsActive("AdVideo"));
    const float length = Find("LocalAdService")->GetComponent<LocalAdService>()->videoSeconds;
    Seconds(length - 1.5f);
    EXPECT_EQ(TextOf("AdVideoCountdown"), "Reward in 2 s");
    ExpectEnglish("AdVideo");
    Seconds(2);
    EXPECT_EQ(TextOf("AdVideoCountdown"), "Reward earned: you may close the video");
}
}  // namespace
