// Audio recording, input frame flags and scripts, particle timing, and the other render stand-ins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/AimIK.h"
#include "engine/Audio.h"
#include "engine/Decal.h"
#include "engine/GameObject.h"
#include "engine/GifPlayer.h"
#include "engine/ImageEffect.h"
#include "engine/Input.h"
#include "engine/LineRenderer.h"
#include "engine/ParticleEffect.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/TemplateReader.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/TypeBuilder.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Input;
using engine::KeyCode;

/// What the game saw during one Update.
struct Seen {
    // Steps are counted from 1, so seen[0] of a probe made before the first Step holds frame 1.
    long long frame = 0;
    bool down = false, held = false, up = false;
    bool pointerDown = false, pointerHeld = false, pointerUp = false;
    engine::Vec2 pointer;
    // Only the count is kept, because the engine empties its event list at the end of the frame.
    std::size_t pointerEvents = 0;
    float horizontal = 0, scroll = 0;
};

/// Reads input in Update, as game code does, and can play a sound from there.
class InputProbe : public engine::Behaviour {
    LS_COMPONENT(InputProbe, engine::Behaviour)
public:
    KeyCode key = KeyCode::Space;
    std::vector<Seen> seen;
    std::string oneShot;

protected:
    // Takes the whole snapshot first and plays the sound last. A row is pushed on each Update, so
    // the number of rows equals the number of frames the probe has lived through.
    void Update() override {
        Seen s;
        s.frame = engine::Time::FrameCount();
        s.down = Input::GetKeyDown(key);
        s.held = Input::GetKey(key);
        s.up = Input::GetKeyUp(key);
        s.pointerDown = Input::PointerDown();
        s.pointerHeld = Input::PointerHeld();
        s.pointerUp = Input::PointerUp();
        s.pointer = Input::PointerPosition();
        s.pointerEvents = Input::PointerEvents().size();
        s.horizontal = Input::GetAxis("Horizontal");
        s.scroll = Input::GetAxis("Mouse ScrollWheel");
        seen.push_back(s);
        // The name is not reset here: the sound plays again on each Update until the test clears
        // oneShot. A probe on an object without an AudioSource plays nothing.
        if (!oneShot.empty())
            if (auto* src = GetComponent<engine::AudioSource>()) src->PlayOneShot(oneShot);
    }
};
LS_REGISTER_COMPONENT(InputProbe, "tests.InputProbe") {}

class InputAudioTest : public testsupport::EngineFixture {
protected:
    // Runs before each test body, so the tests write their resources into an engine that is
    // already running and load them afterwards.
    void SetUp() override { MakeEngine(); }
    InputProbe* MakeProbe() { return engine::GameObject::Create("Probe")->AddComponent<InputProbe>(); }
    // Dereferences the instance without a check, so it may only be called once SetUp has made the
    // engine.
    engine::AudioManager& Audio() { return *engine::AudioManager::Instance(); }
};

// --- input ---

TEST_F(InputAudioTest, ScriptedKeyIsDownOnlyInItsFrameAndClearedAtFrameEnd) {
    // The probe must exist before the first Step, or the rows would not line up with frames 1 to 6
    // below.
    InputProbe* probe = MakeProbe();
    engine::InputScript& script = Input::Script();
    script.KeyUp(5, KeyCode::Space);  // out of order on purpose: the script sorts by frame
    script.KeyDown(3, KeyCode::Space);
    script.KeyDown(4, KeyCode::Space);  // already held: no second down
    Step(6);
    struct Row {
        long long frame;
        bool down, held, up;
    };
    // In frame 3 down and held are both set; in frame 5 held is already false while up is true.
    // Held shows the state after the frame's events, and down and up show the changes within it.
    const std::vector<Row> expected = {
        {1, false, false, false}, {2, false, false, false}, {3, true, true, false}, {4, false, true, false},
        {5, false, false, true}, {6, false, false, false},
    };
    // Stops the test here on a wrong count, since the loop indexes both lists with the same i.
    ASSERT_EQ(probe->seen.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(expected[i].frame));
        EXPECT_EQ(probe->seen[i].frame, expected[i].frame);
        EXPECT_EQ(probe->seen[i].down, expected[i].down);
        EXPECT_EQ(probe->seen[i].held, expected[i].held);
        EXPECT_EQ(probe->seen[i].up, expected[i].up);
    }
    // The repeated key down of frame 4 changes nothing, but it is still taken off the script, and
    // the next check shows that it logs no warning.
    EXPECT_EQ(script.Pending(), 0u);
    EXPECT_EQ(log_.CountAtLeast(engine::LogLevel::Warning), 0) << log_.Dump();
}

TEST_F(InputAudioTest, FedKeysLandInTheNextFrameAndFlagsClearAfterIt) {
    InputProbe* probe = MakeProbe();
    Step(2);
    // The feed only queues the press. The query just below still reads false, and the third Step
    // samples it, so seen[2] is the row that shows it.
    Input::FeedKeyDown(KeyCode::Escape);
    probe->key = KeyCode::Escape;
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));  // not before the next sample
    Step();
    ASSERT_EQ(probe->seen.size(), 3u);
    EXPECT_FALSE(probe->seen[1].down);
    EXPECT_TRUE(probe->seen[2].down);
    // Between frames the per-frame flag is already cleared; the key stays held.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));

    // A tap is down and up in one frame and not held after it.
    probe->key = KeyCode::A;
    // Both changes fall into one sample: down and up are set together, while held reads the final
    // state, which is released.
    Input::FeedKeyTap(KeyCode::A);
    Step();
    // The reference points into the probe's vector and holds only until the next Step, whose
    // push_back may move the rows.
    const Seen& tap = probe->seen.back();
    EXPECT_TRUE(tap.down);
    EXPECT_TRUE(tap.up);
    EXPECT_FALSE(tap.held);
}

TEST_F(InputAudioTest, PointerEventsOfAFrameArriveInOrderAndDriveMouse0) {
    InputProbe* probe = MakeProbe();
    // The pointer has no key events of its own in the script, so watching Mouse0 shows that a
    // pointer press also counts as that key going down.
    probe->key = KeyCode::Mouse0;
    engine::InputScript& script = Input::Script();
    script.PointerDown(3, 10, 20);
    script.PointerMove(3, 15, 20);
    script.PointerMove(3, 30, 20);
    script.PointerUp(4, 30, 25);
    // Ends exactly on frame 3, so the last row is the one with the press and both moves.
    Step(3);
    const Seen& pressed = probe->seen.back();
    EXPECT_EQ(pressed.frame, 3);
    EXPECT_TRUE(pressed.pointerDown);
    EXPECT_TRUE(pressed.pointerHeld);
    EXPECT_TRUE(pressed.down);  // Mouse0
    // The position is that of the frame's last event, (30, 20), and not the (10, 20) where the
    // press happened.
    EXPECT_EQ(pressed.pointer, engine::Vec2(30, 20));
    EXPECT_EQ(pressed.pointerEvents, 3u);
    Step();
    const Seen& released = probe->seen.back();
    EXPECT_TRUE(released.pointerUp);
    EXPECT_FALSE(released.pointerHeld);
    EXPECT_FALSE(released.pointerDown);
    // The release carries a position too: y goes from 20 to 25 without a separate move event.
    EXPECT_EQ(released.pointer, engine::Vec2(30, 25));
    EXPECT_EQ(released.pointerEvents, 1u);
    EXPECT_TRUE(Input::PointerEvents().empty());  // cleared at the frame's end
}

TEST_F(InputAudioTest, AxesHoldExceptTheScrollWheelAndUnknownNamesWarnOnce) {
    InputProbe* probe = MakeProbe();
    Step();
    Input::SetAxis("Horizontal", -1);
    // Unlike the other axis, the wheel adds up between samples: 0.5 + 0.25 gives the 0.75 read in
    // the next frame. Horizontal is simply replaced.
    Input::SetAxis("Mouse ScrollWheel", 0.5f);
    Input::SetAxis("Mouse ScrollWheel", 0.25f);  // a frame's scroll adds up
    Step();
    EXPECT_EQ(probe->seen.back().horizontal, -1.0f);
    EXPECT_EQ(probe->seen.back().scroll, 0.75f);
    // Nothing is set before this frame, so Horizontal keeps its -1 and the wheel falls back to 0.
    Step();
    EXPECT_EQ(probe->seen.back().horizontal, -1.0f);
    EXPECT_EQ(probe->seen.back().scroll, 0.0f);

    // A known axis that was never set reads 0 without a warning, which sets it apart from the
    // misspelt name below.
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
    EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 0);
    // Misspelt on purpose. Both reads give 0, but only the first one logs, so a game that asks in
    // every frame does not flood the log.
    EXPECT_EQ(Input::GetAxis("Horizonal"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Horizonal"), 0.0f);
    EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 1);
}

TEST_F(InputAudioTest, LateScriptEventIsAppliedAtTheNextSampleWithAWarning) {
    // Four frames have passed, so an event for frame 2 can no longer be applied on time. It is not
    // dropped: the sample of frame 5 takes it.
    Step(4);
    Input::Script().KeyDown(2, KeyCode::Return);
    Step();
    EXPECT_TRUE(Input::GetKey(KeyCode::Return));
    // The warning names the frame the script asked for, not the one in which the event was
    // applied.
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "frame 2")) << log_.Dump();
}

// --- audio ---

TEST_F(InputAudioTest, AudioCallsAreRecordedWithFrameKindNameAndPosition) {
    auto* o = engine::GameObject::Create("Gun");
    // The position is unlike the origin so that records made by the source, which carry it, can be
    // told from global ones such as MuteAll, which carry zeros.
    o->GetTransform()->SetPosition({1, 2, 3});
    auto* src = o->AddComponent<engine::AudioSource>();
    // The probe has to sit on the same object as the source, because it finds the source with
    // GetComponent.
    auto* probe = o->AddComponent<InputProbe>();
    // The name is still empty in frame 1, so this frame records nothing and the first row belongs
    // to frame 2.
    Step();
    probe->oneShot = "Shot";
    Step();  // played from Update in frame 2
    probe->oneShot.clear();

    // Muting does not stop the recording: the event posted while muted still gets its row. No Step
    // follows, so each of these calls is recorded with frame 2.
    Audio().MuteAll();
    Audio().PostEvent("Event_7Voice", {4, 5, 6});
    Audio().UnmuteAll();
    // Play and Stop are recorded under the clip's name, while PlayOneShot was recorded under the
    // name passed to it.
    src->clip = "Reload";
    src->Play();
    src->Play();  // a restart is a second play
    src->Stop();
    src->Stop();  // nothing plays: not recorded
    engine::AudioOutput::SetPaused(true);
    engine::AudioOutput::SetPaused(true);  // unchanged: not recorded
    // A volume record holds the value in its name, after clamping: 0.5 gives "0.5", and 3 is cut
    // to 1 and gives "1".
    engine::AudioOutput::SetMasterVolume(0.5f);
    engine::AudioOutput::SetMasterVolume(3);  // clamped

    struct Row {
        long long frame;
        std::string kind, name;
        engine::Vec3 position;
    };
    const std::vector<Row> expected = {
        {2, "PlayOneShot", "Shot", {1, 2, 3}}, {2, "MuteAll", "", {}},     {2, "PostEvent", "Event_7Voice", {4, 5, 6}},
        {2, "UnmuteAll", "", {}},              {2, "Play", "Reload", {1, 2, 3}}, {2, "Play", "Reload", {1, 2, 3}},
        {2, "Stop", "Reload", {1, 2, 3}},      {2, "Pause", "", {}},        {2, "Volume", "0.5", {}},
        {2, "Volume", "1", {}},
    };
    // Ten rows are expected. The two calls marked as not recorded would shift the rows after them,
    // so the size is checked before the rows are compared.
    const auto& records = Audio().Records();
    ASSERT_EQ(records.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(std::to_string(i) + " " + expected[i].kind);
        EXPECT_EQ(records[i].frame, expected[i].frame);
        EXPECT_EQ(records[i].kind, expected[i].kind);
        EXPECT_EQ(records[i].name, expected[i].name);
        EXPECT_EQ(records[i].position, expected[i].position);
    }
    EXPECT_FALSE(Audio().IsMuted());
    EXPECT_TRUE(engine::AudioOutput::Paused());
    EXPECT_EQ(engine::AudioOutput::MasterVolume(), 1.0f);
    Audio().Clear();
    EXPECT_TRUE(Audio().Records().empty());
}

TEST_F(InputAudioTest, SourcePlaysOnAwakeAndStopsWhenDisabled) {
    WriteResource("Sfx/Loop.prefab.json", R"({"name": "Engine", "components": [{"type": "AudioSource",
        "fields": {"clip": "Hum", "loop": true, "volume": 0.5, "playOnAwake": true}}]})");
    // Load takes the path without the ".prefab.json" ending under which the resource was written.
    auto* o = engine::Instantiate(*Eng().GetResources().Load<engine::Template>("Sfx/Loop"));
    auto* src = o->GetComponent<engine::AudioSource>();
    // No Step has run yet: the source starts while the template is instantiated, so its clip and
    // playOnAwake must have been read before it wakes.
    EXPECT_TRUE(src->IsPlaying());
    EXPECT_TRUE(src->loop);
    EXPECT_EQ(src->volume, 0.5f);
    // Deactivating stops the source at once, without a Step, and this counts as a recorded Stop.
    o->SetActive(false);
    EXPECT_FALSE(src->IsPlaying());
    const auto plays = Audio().RecordsOfKind("Play");
    const auto stops = Audio().RecordsOfKind("Stop");
    ASSERT_EQ(plays.size(), 1u);
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_EQ(plays[0].name, "Hum");

    // No clip: a warning, nothing recorded, not playing.
    auto* empty = engine::GameObject::Create("Empty")->AddComponent<engine::AudioSource>();
    empty->Play();
    EXPECT_FALSE(empty->IsPlaying());
    // Still the one record of the looping source: the refused Play adds none.
    EXPECT_EQ(Audio().RecordsOfKind("Play").size(), 1u);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "without a clip"));
}

// --- particles ---

TEST_F(InputAudioTest, ParticleTimingFollowsScaledTimeLoopAndDuration) {
    // Each case runs a number of frames of dt seconds and states the effect's own time afterwards.
    // The name serves both as the trace and as the object's name.
    struct Case {
        const char* name;
        float duration;
        bool loop;
        float timeScale;
        float dt;
        int frames;
        bool playing;
        float time;
    };
    // The steps are exact in binary, so four of 0.25 reach 1 with no rounding. Three of 0.375 make
    // 1.125, which is clamped to 1 without a loop and wraps to 0.125 with one. At scale 2, three
    // of 0.25 make 1.5.
    const std::vector<Case> cases = {
        {"one frame before the end", 1, false, 1, 0.25f, 3, true, 0.75f},
        {"stops exactly at its duration", 1, false, 1, 0.25f, 4, false, 1.0f},
        {"overshoot clamps to the duration", 1, false, 1, 0.375f, 3, false, 1.0f},
        {"looping wraps", 1, true, 1, 0.375f, 3, true, 0.125f},
        {"scaled time", 2, false, 2, 0.25f, 3, true, 1.5f},
        {"frozen at scale 0", 1, false, 0, 0.25f, 8, true, 0.0f},
        {"zero duration ends at once", 0, false, 1, 0.25f, 1, false, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* o = engine::GameObject::Create(c.name);
        auto* fx = o->AddComponent<engine::ParticleEffect>();
        fx->duration = c.duration;
        fx->loop = c.loop;
        fx->playOnAwake = false;
        // The effect already plays since AddComponent woke it. Play leaves a playing effect alone,
        // which is why the count below is 1 and not 2.
        fx->Play();
        engine::Time::SetTimeScale(c.timeScale);
        Step(c.frames, c.dt);
        // The scale is global and outlives the effect, so it must go back to 1 before the next
        // case.
        engine::Time::SetTimeScale(1);
        EXPECT_EQ(fx->IsPlaying(), c.playing);
        EXPECT_FLOAT_EQ(fx->Time(), c.time);
        EXPECT_EQ(fx->PlayCount(), 1);
        World().Destroy(o);
        // A frame of length 0 follows the destroy, so the cases are a frame apart with no time
        // added between them.
        Step(1, 0);
    }
}

TEST_F(InputAudioTest, ParticlePlayStopRestartAndActivation) {
    auto* o = engine::GameObject::Create("Smoke");
    auto* fx = o->AddComponent<engine::ParticleEffect>();  // plays on awake by default
    // Longer than all the steps in this test together, so the effect never stops by reaching its
    // end.
    fx->duration = 4;
    EXPECT_TRUE(fx->IsPlaying());
    EXPECT_EQ(fx->PlayCount(), 1);
    // A default Step lasts 0.25 seconds, so two of them bring the effect to 0.5.
    Step(2);
    fx->Play();  // already playing: no restart
    EXPECT_EQ(fx->PlayCount(), 1);
    EXPECT_EQ(fx->Time(), 0.5f);
    fx->Stop();
    Step(2);
    EXPECT_FALSE(fx->IsPlaying());
    EXPECT_EQ(fx->Time(), 0.5f);  // Stop keeps the time and stepping stops
    fx->Play();
    EXPECT_EQ(fx->Time(), 0.0f);
    EXPECT_EQ(fx->PlayCount(), 2);
    Step();
    // Restart goes back to 0 and counts a play even while the effect is playing, where Play would
    // do nothing.
    fx->Restart();
    EXPECT_EQ(fx->Time(), 0.0f);
    EXPECT_EQ(fx->PlayCount(), 3);

    // Deactivation stops it; reactivation plays on awake again from 0.
    Step();
    o->SetActive(false);
    EXPECT_FALSE(fx->IsPlaying());
    fx->Play();  // played while inactive: not stepped
    Step(2);
    EXPECT_EQ(fx->Time(), 0.0f);
    // Stopped first because an effect that still plays is not started again. The fifth play is
    // then the one on awake; the fourth was the Play made while inactive.
    fx->Stop();
    o->SetActive(true);
    EXPECT_TRUE(fx->IsPlaying());
    EXPECT_EQ(fx->PlayCount(), 5);
    Step();
    EXPECT_EQ(fx->Time(), 0.25f);
}

// --- the other stand-ins ---

TEST_F(InputAudioTest, TemplatesSetTheStandInsAndClonesOwnTheirMaterial) {
    WriteResource("Fx/Props.prefab.json", R"({
        "name": "Props",
        "components": [
            {"type": "ParticleEffect", "fields": {"duration": 2.5, "loop": true, "playOnAwake": false}},
            {"type": "LineRenderer", "fields": {"positions": [[0, 0, 0], [1, 2, 3]], "startWidth": 0.5}},
            {"type": "Decal", "fields": {"texture": "Hole", "size": [0.2, 0.2, 0.1]}},
            {"type": "ImageEffect", "enabled": false, "fields": {"kind": "Blur", "intensity": 0.3}},
            {"type": "GifPlayer", "fields": {"targetTexture": "Banner"}},
            {"type": "Renderer", "fields": {"material": {"name": "Flag",
                "floats": [{"name": "_Cutoff", "value": 0.5}],
                "colors": [{"name": "_Color", "value": "#FF000080"}],
                "textures": [{"name": "_MainTex", "texture": "Flags/Red"}],
                "textureOffset": [0.5, 0], "textureScale": [2, 1]}}},
            {"type": "AimIK", "fields": {"bone": {"ref": "Spine"}, "target": {"ref": "Aim"}}}
        ],
        "children": [{"name": "Spine"}, {"name": "Aim"}]
    })");
    auto* o = engine::Instantiate(*Eng().GetResources().Load<engine::Template>("Fx/Props"));
    EXPECT_EQ(log_.CountAtLeast(engine::LogLevel::Warning), 0) << log_.Dump();

    auto* fx = o->GetComponent<engine::ParticleEffect>();
    EXPECT_EQ(fx->duration, 2.5f);
    EXPECT_TRUE(fx->loop);
    // The field from the template counts before the effect wakes; an effect added with the default
    // would already be playing here.
    EXPECT_FALSE(fx->IsPlaying());
    auto* line = o->GetComponent<engine::LineRenderer>();
    ASSERT_EQ(line->PositionCount(), 2);
    EXPECT_EQ(line->GetPosition(1), engine::Vec3(1, 2, 3));
    EXPECT_EQ(o->GetComponent<engine::Decal>()->texture, "Hole");
    auto* effect = o->GetComponent<engine::ImageEffect>();
    EXPECT_EQ(effect->kind, "Blur");
    EXPECT_FALSE(effect->IsEnabled());
    EXPECT_EQ(o->GetComponent<engine::GifPlayer>()->targetTexture, "Banner");
    auto* ik = o->GetComponent<engine::AimIK>();
    EXPECT_TRUE(ik->IsAiming());
    // The reference is given by name and resolves to the transform of this instance's own child.
    EXPECT_EQ(ik->bone.Get(), o->FindChild("Spine")->GetTransform());

    engine::Material& mat = o->GetComponent<engine::Renderer>()->GetMaterial();
    // The three lists of the template, floats, colours and textures, all answer to the same
    // HasProperty; a name found in none of them gives false.
    EXPECT_TRUE(mat.HasProperty("_Cutoff"));
    EXPECT_TRUE(mat.HasProperty("_Color"));
    EXPECT_TRUE(mat.HasProperty("_MainTex"));
    EXPECT_FALSE(mat.HasProperty("_Glow"));
    EXPECT_EQ(mat.GetFloat("_Cutoff"), 0.5f);
    EXPECT_EQ(mat.GetTexture("_MainTex"), "Flags/Red");
    EXPECT_EQ(mat.textureOffset, engine::Vec2(0.5f, 0));
    EXPECT_EQ(mat.textureScale, engine::Vec2(2, 1));

    // A clone's material is its own: changing it leaves the original alone.
    auto* clone = engine::Instantiate(*o);
    // Both material references stay in use side by side, so a material shared by the two objects
    // would show the 0.9 in the original as well.
    engine::Material& cloneMat = clone->GetComponent<engine::Renderer>()->GetMaterial();
    cloneMat.SetFloat("_Cutoff", 0.9f);
    cloneMat.textureOffset = engine::Vec2(0, 0.25f);
    EXPECT_EQ(mat.GetFloat("_Cutoff"), 0.5f);
    EXPECT_EQ(mat.textureOffset, engine::Vec2(0.5f, 0));
    // References inside the copied tree follow the copy: the clone's bone is the clone's Spine,
    // not the original's.
    EXPECT_EQ(clone->GetComponent<engine::AimIK>()->bone.Get(), clone->FindChild("Spine")->GetTransform());

    // Reading a missing property warns and gives the default.
    EXPECT_EQ(mat.GetFloat("_Glow"), 0.0f);
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "_Glow"));
    // The line has two positions, so index 5 only logs a warning.
    line->SetPosition(5, {});
    EXPECT_TRUE(log_.Contains(engine::LogLevel::Warning, "out of range"));
}

TEST_F(InputAudioTest, GifPlayerLoadsOnlyReadableFiles) {
    auto* gif = engine::GameObject::Create("Ad")->AddComponent<engine::GifPlayer>();
    gif->Play();  // nothing loaded
    EXPECT_FALSE(gif->IsPlaying());

    data_.Write("ad.gif", "GIF89a");
    // The player is given a full file path, not a resource name as the templates are.
    const std::string good = (data_.Path() / "ad.gif").string();
    ASSERT_TRUE(gif->Load(good));
    EXPECT_EQ(gif->Path(), good);
    gif->Play();
    EXPECT_TRUE(gif->IsPlaying());
    gif->Stop();
    EXPECT_FALSE(gif->IsPlaying());

    // A missing file or a folder unloads what was there.
    gif->Play();
    // The failed load must also end the playing GIF and empty its path, so the player never shows
    // an old picture under a new request.
    EXPECT_FALSE(gif->Load((data_.Path() / "missing.gif").string()));
    EXPECT_FALSE(gif->IsPlaying());
    EXPECT_TRUE(gif->Path().empty());
    EXPECT_FALSE(gif->Load(data_.Path().string()));
    // Three calls were refused in this test: Play with nothing loaded, the missing file and the
    // folder. The good load adds no warning.
    EXPECT_EQ(log_.Count(engine::LogLevel::Warning), 3) << log_.Dump();
}

TEST_F(InputAudioTest, GifPlayerRefusesFilesWithoutTheGifSignature) {
    auto* gif = engine::GameObject::Create("Ad")->AddComponent<engine::GifPlayer>();
    struct Case {
        const char* name;
        std::string bytes;
        bool loads;
    };
    // The first entry passes its length of 10 because its zero bytes would otherwise end the
    // string early. The refused ones show that all six characters are compared, with their case:
    // "GIF8" is too short, and "gif89a" and "GIF88a" differ in one part.
    const std::vector<Case> cases = {
        {"87a.gif", std::string("GIF87a\x01\x00\x01\x00", 10), true},
        {"89a.gif", "GIF89a", true},
        {"png.gif", "\x89PNG\r\n\x1a\n", false},
        {"jpeg.gif", "\xff\xd8\xff\xe0", false},
        {"html.gif", "<html>not found</html>", false},  // a server's error page saved as the picture
        {"short.gif", "GIF8", false},
        {"empty.gif", "", false},
        {"lower.gif", "gif89a", false},
        {"88a.gif", "GIF88a", false},
    };
    data_.Write("good.gif", "GIF89a");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with a GIF loaded and playing, so a refused file has something to
        // unload, and a failed check cannot pass just because the player was empty.
        ASSERT_TRUE(gif->Load((data_.Path() / "good.gif").string())) << "a loaded one first";
        gif->Play();
        // Clears what earlier cases logged, or their warnings would be found again in this one.
        log_.Clear();
        data_.Write(c.name, c.bytes);
        const std::string path = (data_.Path() / c.name).string();
        EXPECT_EQ(gif->Load(path), c.loads);
        EXPECT_EQ(gif->IsLoaded(), c.loads);
        EXPECT_EQ(gif->Path(), c.loads ? path : std::string());
        // Holds for the accepted files too: a new load leaves the player stopped, even if the old
        // picture was playing.
        EXPECT_FALSE(gif->IsPlaying());
        // Compared with the opposite of loads, so a good file that logs the warning fails just as
        // a bad one that does not.
        EXPECT_EQ(log_.Contains(engine::LogLevel::Warning, "is not a GIF picture"), !c.loads) << log_.Dump();
    }
}

}  // namespace
