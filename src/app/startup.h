#pragma once

namespace quorvane {

class AppContext;

// Fills the settings and makes sure the DataStore file exists, creating a new one with every
// table when it is missing. A failure is reported; the tool then runs with an empty DataStore.
void StartUp(AppContext& context);

}  // namespace quorvane
