// The one seam through which tests watch the behaviour: every placeholder of a part still to come
// reports its call here. Null in the game.
#pragma once

struct OPPN;

class BehaviourObserver {
 public:
  virtual ~BehaviourObserver() = default;
  // A placeholder ran: the routine's name and the person, or null.
  virtual void Pending(const char* routine, const OPPN* rec) = 0;
};

extern BehaviourObserver* BehaviourWatch;

inline void NotePending(const char* routine, const OPPN* rec) {
  if (BehaviourWatch) BehaviourWatch->Pending(routine, rec);
}
