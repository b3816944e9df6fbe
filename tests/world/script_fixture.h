// Test support for the script interpreter: a small image of the test's own, assembled at run
// time, with action, tool and spawn tables the test fills; the built-in image and tables come
// back after the test.
#pragma once

#include <vector>

#include "game/network.h"
#include "tests/world/world_fixture.h"
#include "world/script/image_builder.h"
#include "world/script_image.h"
#include "world/scripts.h"

namespace worldtest {

using seqasm::ImageBuilder;
using seqasm::Label;

class ScriptTest : public ObjectsTest {
 protected:
  void SetUp() override {
    ObjectsTest::SetUp();
    savedSof_ = SofSeq;
    savedEof_ = EofSeq;
    savedAction_ = ActionAnimTable;
    savedTool_ = ToolAnimTable;
    savedSpawn_ = SpawnRecTable;
  }
  void TearDown() override {
    SofSeq = savedSof_;
    EofSeq = savedEof_;
    ActionAnimTable = savedAction_;
    ToolAnimTable = savedTool_;
    SpawnRecTable = savedSpawn_;
    ObjectsTest::TearDown();
  }

  // Finishes the image and makes the interpreter read it and the test's tables.
  void Use(ImageBuilder& b) {
    b.Finish();
    words_ = b.Words();
    SofSeq = words_.data();
    EofSeq = words_.data() + words_.size();
    ActionAnimTable = actionAnim_;
    ToolAnimTable = toolAnim_;
    SpawnRecTable = spawn_;
  }

  // A record on the map with the stream started, as a creator starts it.
  static OPPN* Running(SeqRef stream, int32_t x = 100, int32_t y = 100) {
    OPPN* rec = Add(x, y);
    InitSeq(rec, stream);
    return rec;
  }

  // The frame drawn on each of `passes` passes.
  static std::vector<uint32_t> Shown(OPPN* rec, int passes) {
    std::vector<uint32_t> out;
    for (int i = 0; i < passes; ++i) {
      RunSeq(rec);
      out.push_back(rec->gfx);
    }
    return out;
  }

  std::vector<uint16_t> words_;
  SeqRef actionAnim_[kAnimTypes][kActionCodes] = {};
  SeqRef toolAnim_[kAnimTools][kToolStreams] = {};
  SpawnRec spawn_[kSpawnRecs] = {};

 private:
  const uint16_t* savedSof_ = nullptr;
  const uint16_t* savedEof_ = nullptr;
  const SeqRef (*savedAction_)[kActionCodes] = nullptr;
  const SeqRef (*savedTool_)[kToolStreams] = nullptr;
  const SpawnRec* savedSpawn_ = nullptr;
};

// Stands a callback in a registry row for the life of the object.
class ScopedCallback {
 public:
  ScopedCallback(SeqCallbackId row, SeqTestFn test) : row_(row), saved_(SeqCallbacks[row]) {
    SeqCallbacks[row].test = test;
    SeqCallbacks[row].action = nullptr;
  }
  ScopedCallback(SeqCallbackId row, SeqActionFn action) : row_(row), saved_(SeqCallbacks[row]) {
    SeqCallbacks[row].test = nullptr;
    SeqCallbacks[row].action = action;
  }
  ~ScopedCallback() { SeqCallbacks[row_] = saved_; }
  ScopedCallback(const ScopedCallback&) = delete;
  ScopedCallback& operator=(const ScopedCallback&) = delete;

 private:
  SeqCallbackId row_;
  SeqCallback saved_;
};

}  // namespace worldtest
