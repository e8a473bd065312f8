#pragma once

namespace korva {

// Style of a search dialog: a plain list, or a list with the search panel.
enum pgStyle { pgSingle, pgWordSearch };

} // namespace korva
