#pragma once
// What the other menu screens ask of the character screen, through the panel stack, without
// including its panels.

namespace archive {
class IEquipOwner;
}

namespace frontend {

class EntryUIController;

/// The owner whose equipment the character screen's equipment page shows; null when the stack,
/// the screen or the page is missing.
archive::IEquipOwner* CharInfoEquipOwner(EntryUIController* controller);

}  // namespace frontend
