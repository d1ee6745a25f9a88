// INVOICER: Invoicing is not part of this installation; back to the menu.
#include "host/program_main.h"
#include "programs/standins/menu.h"

namespace {

void invoicer(qdx::Context& cx) {
  qdx::runNotice(cx, "Invoicing (INVOICER) is not part of this installation.", "MENUHUB");
}

}  // namespace

int main() { return qdx::programMain("INVOICER", invoicer); }
