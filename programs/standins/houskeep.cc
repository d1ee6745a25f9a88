// HOUSKEEP: the utilities menu of the installation.
#include "host/program_main.h"
#include "programs/standins/menu.h"

namespace {

void houskeep(qdx::Context& cx) {
  qdx::runMenu(cx, "UTILITIES",
               {{"1", "GOODSTAB", "Product table"},
                {"2", "FILECUT", "Customer file trim"},
                {"Q", "MENUHUB", "Back to the main menu"}});
}

}  // namespace

int main() { return qdx::programMain("HOUSKEEP", houskeep); }
