// Placeholder for the undesirables sent out of their abodes, until it is built: it reports its
// call and sends nobody.
#include "behaviour/observer.h"
#include "city/complaints.h"

OPPN* SendOutUndesirables(HOUSE*, int32_t) {
  NotePending("SendOutUndesirables", nullptr);
  return nullptr;
}
