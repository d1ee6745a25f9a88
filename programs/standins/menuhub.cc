// MENUHUB: the main menu of the installation.
#include "host/program_main.h"
#include "programs/standins/menu.h"

namespace {

// Each key must be a single capital or digit, because runMenu reads a one-character field and
// upper-cases it. The empty program name under Q makes runMenu end the run instead of starting
// another program.
void menuhub(qdx::Context& cx) {
  qdx::runMenu(cx, "MAIN MENU",
               {{"1", "ACCTVIEW", "Customer status inquiry"},
                {"2", "DAYSUMM", "Daily transaction report"},
                {"3", "DELVPLAN", "Delivery schedule"},
                {"4", "ITEMFIX", "Open-item detail editor"},
                {"5", "SVCHIST", "Service history report"},
                {"6", "GOODSTAB", "Product table"},
                {"7", "FILECUT", "Customer file trim"},
                {"8", "HOUSKEEP", "Utilities"},
                {"Q", "", "End"}});
}

}  // namespace

int main() { return qdx::programMain("MENUHUB", menuhub); }
