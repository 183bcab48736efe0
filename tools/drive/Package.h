// Where this build's baked resources are.
#pragma once

namespace drive {

const char* packageFolder();

} // namespace drive
