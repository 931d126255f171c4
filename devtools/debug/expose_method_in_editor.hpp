#pragma once

namespace Tarsel {

/// Marks a method for a button in an editor's inspector. The game has no editor, so it changes nothing at run time.
struct ExposeMethodInEditorAttribute {};

}
