/*
 * Starts ITEMFIX by handing its name and entry function to programMain.
 */
#include "host/program_main.h"
#include "programs/ITEMFIX/item_detail_edit.h"

int main() { return qdx::programMain("ITEMFIX", qdx::openItemDetailEdit); }
