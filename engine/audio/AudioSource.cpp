/*
 * Turns the fields of a source into voices on the current audio backend and keeps the two in step.
 * Play() and PlayOneShot() start voices and keep their handles; apply() pushes changed volume,
 * pitch or mute to them, called by the setters at once and by LateUpdate() for fields written
 * directly. Handles mean something only to the backend that issued them, so the code compares
 * generations before using them. Disabling or destroying the source ends in Stop().
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace eng {

bool AudioSource::canPlay() const {
  // The object's own state, not whether our OnEnable ran yet: another behaviour's Awake may
  // play us before our turn in the same activation.
  return hasGameObject() && enabled() && !destroyed() && gameObject().activeInHierarchy() &&
         gameObject().scene() && gameObject().scene()->loaded();
}

// Handles can repeat across backends (the null one counts from 1 each time), so a stale handle
// could name another source's voice. A new source has generation 0 while the backend count starts
// at 1, so it is invalid until forget() first runs.
bool AudioSource::voicesValid() const { return generation_ == Audio::backendGeneration(); }

// Drops the handles without stopping anything; a caller that wants silence must stop the voices
// first, as Stop() does.
void AudioSource::forget() {
  main_ = kNoVoice;
  oneShots_.clear();
  generation_ = Audio::backendGeneration();
}

// Const because isPlaying() needs it too; the one-shot list is mutable for that reason.
void AudioSource::prune() const {
  auto& b = Audio::backend();
  std::erase_if(oneShots_, [&](const Voice& v) { return !b.isPlaying(v.id); });
}

// The volume is clamped before scaling and the product again: volume 2 at scale 0.5 gives 0.5, not
// 1, and volume 0.5 at scale 3 gives 1. A negative scale is silent.
float AudioSource::levelFor(float scale) const {
  return mute ? 0.0f : clampVolume(clampVolume(volume) * std::max(0.0f, scale));
}

void AudioSource::Play() {
  if (!voicesValid()) forget();
  auto& b = Audio::backend();
  if (main_ != kNoVoice) b.stop(main_);
  // Cleared before the checks below, so a Play() that cannot start still ends the previous voice
  // and leaves no old handle behind.
  main_ = kNoVoice;
  if (clip.empty() || !canPlay()) return;
  ClipPtr c = Audio::clip(clip);
  if (!c) return;
  main_ = b.play(c, levelFor(1.0f), loop, clampPitch(pitch));
  // The raw fields are recorded, not the clamped values, because apply() compares them with the
  // raw fields.
  appliedVolume_ = volume;
  appliedPitch_ = pitch;
  appliedMute_ = mute;
}

void AudioSource::Stop() {
  if (voicesValid()) {
    auto& b = Audio::backend();
    if (main_ != kNoVoice) b.stop(main_);
    for (const auto& v : oneShots_) b.stop(v.id);
  }
  // Runs for a stale generation as well: those voices ended with their backend, and only the
  // handles remain to be dropped.
  forget();
}

void AudioSource::PlayOneShot(const std::string& clipName, float volumeScale) {
  if (clipName.empty() || !canPlay()) return;
  PlayOneShot(Audio::clip(clipName), volumeScale);
}

// Order matters here: stale handles go first, then apply() brings voices already sounding to the
// current settings, and finished shots are pruned before the new one is added. The scale is stored
// with the handle so later volume changes can be computed afresh.
void AudioSource::PlayOneShot(const ClipPtr& oneShot, float volumeScale) {
  if (!oneShot || !canPlay()) return;
  if (!voicesValid()) forget();
  apply();  // the shot starts at the source's current settings
  prune();
  VoiceId id = Audio::backend().play(oneShot, levelFor(volumeScale), false, clampPitch(pitch));
  if (id != kNoVoice) oneShots_.push_back({id, volumeScale});
}

bool AudioSource::isPlaying() const {
  if (!voicesValid()) return false;
  auto& b = Audio::backend();
  if (main_ != kNoVoice && b.isPlaying(main_)) return true;
  prune();
  return !oneShots_.empty();
}

// Cheap when nothing changed, which lets LateUpdate() call it every frame. After a backend swap
// there are no voices left to adjust, so it only forgets them.
void AudioSource::apply() {
  if (!voicesValid()) {
    forget();
    return;
  }
  if (volume == appliedVolume_ && pitch == appliedPitch_ && mute == appliedMute_) return;
  auto& b = Audio::backend();
  const bool pitchChanged = pitch != appliedPitch_;
  if (main_ != kNoVoice) {
    b.setVolume(main_, levelFor(1.0f));
    if (pitchChanged) b.setPitch(main_, clampPitch(pitch));
  }
  for (const auto& v : oneShots_) {
    b.setVolume(v.id, levelFor(v.scale));
    if (pitchChanged) b.setPitch(v.id, clampPitch(pitch));
  }
  appliedVolume_ = volume;
  appliedPitch_ = pitch;
  appliedMute_ = mute;
}

void AudioSource::setVolume(float v) {
  volume = clampVolume(v);
  apply();
}

void AudioSource::setPitch(float p) {
  pitch = p;
  apply();
}

void AudioSource::setMute(bool m) {
  mute = m;
  apply();
}

void AudioSource::Awake() {
  if (Runtime::exists()) Audio::attach(Runtime::current());
}

void AudioSource::OnEnable() {
  if (playOnAwake && !clip.empty()) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

void AudioSource::LateUpdate() {
  apply();
  // Lets go of the handle once the clip has run out, so later calls need not ask the backend about
  // it.
  if (voicesValid() && main_ != kNoVoice && !Audio::backend().isPlaying(main_)) main_ = kNoVoice;
  prune();
}

void AudioSource::reflect(Reflector& r) {
  Behaviour::reflect(r);
  r.field("clip", clip);
  // Volume, pitch and mute go through the setters, so a reflected write is heard at once; clip and
  // loop are plain fields that Play() reads when it starts.
  r.prop(
      "volume", [this] { return Value(static_cast<double>(volume)); },
      [this](const Value& v) { setVolume(static_cast<float>(toDouble(v))); });
  r.field("loop", loop);
  r.prop(
      "pitch", [this] { return Value(static_cast<double>(pitch)); },
      [this](const Value& v) { setPitch(static_cast<float>(toDouble(v))); });
  r.field("playOnAwake", playOnAwake);
  r.prop(
      "mute", [this] { return Value(mute); }, [this](const Value& v) { setMute(toBool(v)); });
  r.prop("isPlaying", [this] { return Value(isPlaying()); });
  r.op("Play", [this] { Play(); });
  r.op("Stop", [this] { Stop(); });
  r.opArg("PlayOneShot", [this](const Value& v) { PlayOneShot(toString(v)); });
}

}  // namespace eng
