// Compiled against one layer's include tree by the tests "layer_tree_*"
// (CMakeLists.txt), which expect the build to refuse the header it names.
#include LAYER_PROBE_HEADER
