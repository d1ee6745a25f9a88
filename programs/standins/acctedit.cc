// ACCTEDIT: Customer maintenance is not part of this installation; back to the menu.
#include "host/program_main.h"
#include "programs/standins/menu.h"

namespace {

void acctedit(qdx::Context& cx) {
  qdx::runNotice(cx, "Customer maintenance (ACCTEDIT) is not part of this installation.", "MENUHUB");
}

}  // namespace

int main() { return qdx::programMain("ACCTEDIT", acctedit); }
