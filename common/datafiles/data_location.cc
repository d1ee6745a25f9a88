/*
 * Joins drive and name without a separator, so an empty drive leaves the name unchanged.
 */
#include "common/datafiles/data_location.h"

namespace qdx {

std::string placedName(const Context& cx, FilePlace place, std::string_view name) {
  if (place == FilePlace::DataDrive) return cx.settings.dataDrive + std::string(name);
  return std::string(name);
}

}  // namespace qdx
