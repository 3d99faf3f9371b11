// The compiled Korean generation rule set: tree-rewriting rules built in
// image-making mode, saved with the memory image and restored at every start.
// So far only its loader stands here, keeping its root of the image.
#pragma once

namespace vorlam {

void load_compiled_rules();  // 1 root

}  // namespace vorlam
