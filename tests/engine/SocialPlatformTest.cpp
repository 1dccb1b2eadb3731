// The desktop stand-in of the platform's social service: sign-ins answered on a later frame,
// answers scripted in order, and the local user's id only while signed in.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/SocialPlatform.h"
#include "engine/Time.h"
#include "engine/TypeBuilder.h"
#include "tests/support/EngineFixture.h"

namespace socialtest {

// Asks for a sign-in from inside a frame's updates, once.
class AsksInUpdate : public engine::Behaviour {
    LS_COMPONENT(AsksInUpdate, engine::Behaviour)
public:
    // Has to be set before the first frame, because Update copies the pointer into the callback
    // when it asks.
    std::vector<long long>* answeredIn = nullptr;
    // Zero doubles as "not asked yet", which works because updates run in frames numbered from 1.
    long long askedIn = 0;

protected:
    void Update() override {
        if (askedIn != 0) return;
        askedIn = engine::Time::FrameCount();
        engine::SocialPlatform::Current().Authenticate(
            [list = answeredIn](const engine::AuthenticateAnswer&) { list->push_back(engine::Time::FrameCount()); });
    }
};
LS_REGISTER_COMPONENT(AsksInUpdate, "tests.socialtest.AsksInUpdate") {}

}  // namespace socialtest

namespace {

using Answer = engine::AuthenticateAnswer;
using engine::LogLevel;
using engine::SocialPlatform;

class SocialPlatformTest : public testsupport::EngineFixture {
protected:
    void SetUp() override { MakeEngine(); }
    // Looks the service up on each call, so no reference is kept from before MakeEngine.
    SocialPlatform& Social() { return SocialPlatform::Current(); }
};

TEST_F(SocialPlatformTest, ASignInIsAnsweredOnTheNextFrameNeverTheSameOne) {
    std::vector<bool> answers;
    Social().Authenticate([&](const Answer& a) { answers.push_back(a.success); });
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(Social().PendingCount(), 1u);
    Step();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(Social().PendingCount(), 0u);

    // Asked for during frame N: answered in N + 1.
    std::vector<long long> answeredIn;
    auto* asker = engine::GameObject::Create("Asker")->AddComponent<socialtest::AsksInUpdate>();
    asker->answeredIn = &answeredIn;
    Step();
    // Without this check an Update that never ran would also leave answeredIn empty, and the next
    // expectation would pass for the wrong reason.
    ASSERT_NE(asker->askedIn, 0);
    EXPECT_TRUE(answeredIn.empty());
    Step();
    // The asker's first update is in frame 2, so the answer has to arrive in frame 3.
    EXPECT_EQ(answeredIn, std::vector<long long>{asker->askedIn + 1});
}

TEST_F(SocialPlatformTest, ScriptedAnswersGoOutInOrderThenTheDefault) {
    Social().SetUserId("player-7");
    Social().QueueAnswer(false);
    Social().QueueAnswer(true);
    Social().SetDefaultAnswer(false);
    std::vector<std::string> seen;
    // Reads the id inside the callback, which shows that the sign-in state is already updated when
    // the callback runs.
    auto note = [&](const Answer& a) { seen.push_back((a.success ? "ok:" : "fail:") + Social().LocalUserId()); };
    // Three requests meet two queued answers: the first fails, the second succeeds, and the third
    // falls back to the default failure. One Step answers them together.
    for (int i = 0; i < 3; ++i) Social().Authenticate(note);
    EXPECT_FALSE(Social().IsAuthenticated());
    EXPECT_EQ(Social().LocalUserId(), "");
    Step();
    // A failure after a success leaves the player signed in.
    EXPECT_EQ(seen, (std::vector<std::string>{"fail:", "ok:player-7", "fail:player-7"}));
    EXPECT_TRUE(Social().IsAuthenticated());
    Social().SignOut();
    EXPECT_EQ(Social().LocalUserId(), "");
}

TEST_F(SocialPlatformTest, AnswersCarryTheErrorCodeAndText) {
    Social().QueueAnswer(Answer::Failure(16, "Sign-in cancelled by the player."));
    Social().QueueAnswer(false);
    Social().QueueAnswer(Answer::Success());
    Social().SetDefaultAnswer(Answer::Failure(7, "Network error."));
    std::vector<std::string> seen;
    auto note = [&](const Answer& a) {
        seen.push_back(std::string(a.success ? "ok " : "fail ") + std::to_string(a.errorCode) + " " + a.errorText);
    };
    for (int i = 0; i < 4; ++i) Social().Authenticate(note);
    Step();
    // A bare false becomes code 1 with a general text, while a success has code 0 and no text,
    // hence the trailing space in "ok 0 ". The queued answers are used up before the default with
    // code 7.
    EXPECT_EQ(seen, (std::vector<std::string>{"fail 16 Sign-in cancelled by the player.",
                                              "fail 1 The sign-in failed.", "ok 0 ", "fail 7 Network error."}));
}

TEST_F(SocialPlatformTest, AThrowingCallbackIsLoggedAndARequestMadeInACallbackWaits) {
    int later = 0;
    Social().Authenticate([](const Answer&) { throw std::runtime_error("boom"); });
    // The outer callback runs although the one before it threw. Its nested request is not answered
    // in the same pass but stays pending for the next Step, so a callback that asks again cannot
    // loop within a frame.
    Social().Authenticate([&](const Answer&) { Social().Authenticate([&](const Answer&) { ++later; }); });
    Step();
    EXPECT_TRUE(log_.Contains(LogLevel::Exception, "Sign-in callback failed: boom"));
    EXPECT_EQ(later, 0);
    EXPECT_EQ(Social().PendingCount(), 1u);
    Step();
    EXPECT_EQ(later, 1);
}

}  // namespace
