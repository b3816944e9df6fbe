/*
 * Builds all sound members in two stages. Spoken words are first collected as numbered jobs and
 * said together, and the results are then taken job by job into WAV members; effects without
 * words, tunes and tracks are synthesised directly. The game's sample table drives the work, so a
 * row with neither words nor a recipe stops the build with an exception. The check reads the
 * containers back, decodes their samples through the game's audio code and compares names, format
 * and total size with what the game's tables ask for.
 */
#include "tools/gen_sounds.h"

#include <cstdio>
#include <map>
#include <set>
#include <stdexcept>

#include "city/level_tables.h"
#include "host/audio.h"
#include "host/xmi.h"
#include "platform/balance.h"
#include "platform/sound.h"
#include "tools/ffs_writer.h"
#include "tools/gen_sounds_internal.h"
#include "tools/speech.h"
#include "tools/wav_writer.h"

namespace tools {
namespace {

std::string WavName(const std::string& stem, int language) {
  return stem + kSfxLanguageSuffix[language] + ".WAV";
}

// The speech of the data set, gathered first and said by several workers at once.
class Speeches {
 public:
  // The returned number is the job's index and stays valid because jobs are only appended.
  // `languages_` grows in step with `jobs_`, so one index serves both.
  size_t Add(int language, const std::string& words, int pitch, int rate = 165) {
    languages_.push_back(language);
    jobs_.push_back({{kSpeechVoices[language], pitch, rate}, words});
    return jobs_.size() - 1;
  }
  void SayAll() { said_ = SpeakAll(jobs_, kSpeechWorkers); }
  // The words said, or a two-note cue for a voice this machine lacks (said so once).
  std::vector<float> Take(size_t job) {
    // The samples are moved out, so each job can be taken once, and only after SayAll has filled
    // `said_`.
    if (said_[job].said) return std::move(said_[job].samples);
    // insert reports whether the language is new to the set, which limits the notice to one per
    // language.
    if (told_.insert(languages_[job]).second)
      std::fprintf(stderr, "kvdata: no espeak-ng voice \"%s\": its lines are two-note cues\n",
                   kSpeechVoices[languages_[job]]);
    return SpeechCue(jobs_[job].text);
  }

 private:
  static constexpr int kSpeechWorkers = 8;
  std::vector<SpeechJob> jobs_;
  std::vector<int> languages_;
  std::vector<Spoken> said_;
  std::set<int> told_;
};

const SpokenRow* FindSpoken(const std::string& stem) {
  for (size_t i = 0; i < kSpokenRowCount; ++i)
    if (stem == kSpokenRows[i].stem) return &kSpokenRows[i];
  return nullptr;
}

const VocalEffect* FindVocal(const std::string& stem) {
  for (size_t i = 0; i < kVocalEffectCount; ++i)
    if (stem == kVocalEffects[i].stem) return &kVocalEffects[i];
  return nullptr;
}

// The files a row of the sample table loads, by language.
std::vector<std::string> RowFiles(const SfxRecord& r) {
  // A row without language has a single file with the suffix of language 0; CheckSounds therefore
  // indexes the result with 0 for such rows.
  std::vector<std::string> names;
  for (int l = 0; l < (r.language ? kSpeechLanguages : 1); ++l) names.push_back(WavName(r.stem, l));
  return names;
}

bool IsGameWav(const Bytes& b) {
  // Our writer's header: PCM, one channel, 22050 Hz, 16 bits.
  auto u16 = [&](size_t at) { return b[at] | (b[at + 1] << 8); };
  auto u32 = [&](size_t at) { return u16(at) | (uint32_t(u16(at + 2)) << 16); };
  // The size test comes first and stops the evaluation, so the byte reads stay inside the buffer.
  // Offsets 20, 22, 24 and 34 are the format, channel count, rate and bit depth of a plain 44-byte
  // WAV header.
  return b.size() > 44 && u16(20) == 1 && u16(22) == 1 && u32(24) == host::kAudioRate &&
         u16(34) == 16;
}

}  // namespace

void BuildSounds(DataSet& set) {
  Speeches speech;
  std::vector<std::pair<std::string, size_t>> spoken;  // member of the sound container, job
  // Row 0 is skipped here and in every other pass over the table, as are rows without a stem.
  for (int32_t i = 1; i < kSfxRows; ++i) {
    const SfxRecord& r = SfxTable[i];
    if (!r.stem) continue;
    std::string stem = r.stem;
    if (r.language) {
      const SpokenRow* row = FindSpoken(stem);
      if (!row) throw std::invalid_argument("no words for the spoken sample " + stem);
      for (int l = 0; l < kSpeechLanguages; ++l)
        spoken.push_back({WavName(stem, l), speech.Add(l, row->words[l], row->pitch)});
    } else if (const VocalEffect* vocal = FindVocal(stem)) {
      spoken.push_back({WavName(stem, 0), speech.Add(0, vocal->words, vocal->pitch, vocal->rate)});
    }
  }
  std::vector<std::pair<int, size_t>> lines;  // language, job
  std::vector<SpeechLine> texts = ContainerLines();
  // Languages are the inner loop, so entry k belongs to text k / kSpeechLanguages. With three
  // languages, entry 7 would be text 2 in language 1. The writing loop below relies on this order.
  for (const SpeechLine& line : texts)
    for (int l = 0; l < kSpeechLanguages; ++l)
      lines.push_back({l, speech.Add(l, line.words[l], 45)});
  // All jobs must have been added by now, and no result can be taken before this call.
  speech.SayAll();

  for (auto& [name, job] : spoken) set.AddMember(kSfxFolder, name, WavFile(speech.Take(job)));
  for (size_t k = 0; k < lines.size(); ++k) {
    auto [language, job] = lines[k];
    set.AddMember(kLangSfxFolders[language], texts[k / kSpeechLanguages].stem + ".WAV",
                  WavFile(speech.Take(job)));
  }
  for (int32_t i = 1; i < kSfxRows; ++i) {
    const SfxRecord& r = SfxTable[i];
    // Rows with language or vocal words were already written from the speech jobs; only the purely
    // synthetic effects are left.
    if (!r.stem || r.language || FindVocal(r.stem)) continue;
    std::vector<float> wave;
    if (!SynthesiseEffect(r.stem, wave))
      throw std::invalid_argument(std::string("no recipe for the effect ") + r.stem);
    set.AddMember(kSfxFolder, WavName(r.stem, 0), WavFile(wave));
  }
  for (int t = 0; t < kMusicTunes; ++t)
    set.AddMember(kSfxFolder, MusicTable[t].midiFile, TuneFile(ComposeTune(t)));
  for (size_t t = 0; t < kTrackCount; ++t)
    set.AddMember(kSfxFolder, kTracks[t].file,
                  WavFile(RenderScore(ComposeTrack(static_cast<int>(t)))));
}

bool CheckSounds(std::string& why) {
  std::map<std::string, Bytes> sfx;
  std::vector<Member> members;
  if (!ReadContainer(std::string("C:\\") + kSfxFolder + "\\" + kContainerName, members, why))
    return false;
  for (Member& m : members) sfx[m.name] = std::move(m.data);
  host::AudioStartup(false, nullptr);
  // The destructor shuts the audio down on every return path, including the early failures.
  struct Stop {
    ~Stop() { host::AudioShutdown(); }
  } stop;
  // Decodes as the game's mixer decodes it.
  auto decodes = [](const Bytes& b) {
    host::SampleHandle h = host::LoadSample(b.data(), static_cast<uint32_t>(b.size()));
    host::UnloadSample(h);
    return h != 0;
  };
  // Success is judged by `why` being empty, so it has to be empty when the check starts. Each
  // failure returns at once, which keeps it so for the next call.
  auto wav = [&](const std::map<std::string, Bytes>& files, const std::string& name,
                 const char* where) {
    auto it = files.find(name);
    if (it == files.end())
      why = name + " is missing from " + where;
    else if (!IsGameWav(it->second) || !decodes(it->second))
      why = name + " in " + where + " does not decode as 22050 Hz 16-bit mono";
    return why.empty();
  };
  uint32_t budget[kSpeechLanguages] = {};
  for (int32_t i = 1; i < kSfxRows; ++i) {
    if (!SfxTable[i].stem) continue;
    std::vector<std::string> names = RowFiles(SfxTable[i]);
    for (int l = 0; l < kSpeechLanguages; ++l) {
      // A file without language is shared, so its size counts towards every language's total, plus
      // 4 bytes per sample. Each total must stay strictly below the budget.
      const std::string& name = names[SfxTable[i].language ? l : 0];
      if (!wav(sfx, name, "the sound container")) return false;
      budget[l] += static_cast<uint32_t>(sfx[name].size()) + 4;
    }
  }
  for (int l = 0; l < kSpeechLanguages; ++l) {
    if (budget[l] >= kSfxBudget) {
      why = "the samples of language " + std::to_string(l) + " pass the loading budget";
      return false;
    }
  }
  for (const MusicRecord& tune : MusicTable) {
    auto it = sfx.find(tune.midiFile);
    host::XmiSequence seq;
    // The tests run in this order because a missing member has no data to parse; a tune that
    // parses but holds no notes also fails.
    if (it == sfx.end() || !host::ReadXmi(it->second.data(), it->second.size(), seq) ||
        seq.noteCount == 0 || !decodes(it->second)) {
      why = std::string(tune.midiFile) + " is missing or does not decode";
      return false;
    }
  }
  for (size_t t = 0; t < kTrackCount; ++t)
    if (!wav(sfx, kTracks[t].file, "the sound container")) return false;
  for (const CharType& type : CHARACTERS) {
    for (const CharSound& s : type.sounds) {
      if (s.sample == 0) continue;
      // Sample 0 means no sound. Otherwise the last variant, sample + variants - 1, must lie below
      // kTrackSlot: sample 10 with 3 variants uses 10 to 12, so the slot must be at least 13.
      if (s.sample < 1 || s.variants < 1 || s.sample + s.variants > kTrackSlot) {
        why = std::string("the character type ") + type.name + " names samples outside the table";
        return false;
      }
    }
  }
  std::vector<SpeechLine> lines = ContainerLines();
  for (int l = 0; l < kSpeechLanguages; ++l) {
    std::string path = std::string("C:\\") + kLangSfxFolders[l] + "\\" + kContainerName;
    // The folder names may contain forward slashes, while the game's paths use backslashes.
    for (char& c : path)
      if (c == '/') c = '\\';
    if (!ReadContainer(path, members, why)) return false;
    std::map<std::string, Bytes> files;
    for (Member& m : members) files[m.name] = std::move(m.data);
    for (const SpeechLine& line : lines)
      if (!wav(files, line.stem + ".WAV", kLangSfxFolders[l])) return false;
  }
  return true;
}

}  // namespace tools
