#include "docbuilder/object_pages.h"

namespace quorvane {

ObjectPageBuilders DefaultObjectPageBuilders() { return {}; }

}  // namespace quorvane
