/*
 * Keeps the list of live sources, moves them on once per frame and turns their reports into
 * events. Sources add and remove themselves through Register and Unregister; the list holds plain
 * pointers, so a source must leave it before it is destroyed. Report is the single path by which
 * events reach both the backend and the log.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace engine {

namespace {

const char* KindName(AudioEventKind kind) {
    switch (kind) {
        case AudioEventKind::Play:
            return "Play";
        case AudioEventKind::OneShot:
            return "OneShot";
        case AudioEventKind::Stop:
            return "Stop";
        case AudioEventKind::Pause:
            return "Pause";
        case AudioEventKind::UnPause:
            return "UnPause";
        case AudioEventKind::ListenerPause:
            return "ListenerPause";
        case AudioEventKind::ListenerUnPause:
            return "ListenerUnPause";
    }
    return "?";
}

}  // namespace

std::string AudioEvent::Summary() const {
    // Empty parts are left out with their space: a Stop without a clip from a source named "Door"
    // gives "Stop Door".
    std::string out = KindName(kind);
    if (!source.empty())
        out += " " + source;
    if (!clip.empty())
        out += " " + clip;
    return out;
}

std::vector<std::string> AudioSystem::EventSummaries() const {
    std::vector<std::string> out;
    out.reserve(events_.size());
    for (const AudioEvent& e : events_)
        out.push_back(e.Summary());
    return out;
}

void AudioSystem::SetListenerPaused(bool paused) {
    if (paused == listenerPaused_)
        return;
    listenerPaused_ = paused;
    Report(paused ? AudioEventKind::ListenerPause : AudioEventKind::ListenerUnPause, nullptr,
           nullptr, 1.0f, false);
}

void AudioSystem::Register(AudioSource& source) {
    // A second Register of the same source changes nothing, so a source cannot be advanced twice
    // in one frame.
    if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end())
        sources_.push_back(&source);
}

void AudioSystem::Unregister(AudioSource& source) {
    std::erase(sources_, &source);
}

void AudioSystem::Report(AudioEventKind kind, const AudioSource* source, const AudioClip* clip,
                         float volume, bool loop) {
    AudioEvent e;
    e.kind = kind;
    if (source)
        e.source = source->name();
    if (clip)
        e.clip = clip->name;
    // Without a current world the event keeps its default time.
    if (World* w = World::Current())
        e.time = w->time().unscaledTime;
    e.volume = volume;
    e.loop = loop;
    // The backend comes first because the log entry is made by moving `e`, which would leave its
    // strings unspecified.
    if (backend_)
        backend_->Submit(e, source, clip);
    if (recording)
        events_.push_back(std::move(e));
}

void AudioSystem::Render() {
    // The sources' own flags stay untouched, so they still count as playing and go on from the
    // same position.
    if (listenerPaused_)
        return;
    const float dt = World::Get().time().unscaledDeltaTime;
    // Advancing never switches a source on or off, so the list is stable while walked.
    for (AudioSource* s : sources_)
        s->Advance(dt);
}

}  // namespace engine
