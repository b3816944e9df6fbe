# `cmake --graphviz=deps.dot .` in a build folder: the game's libraries and programs only.
set(GRAPHVIZ_IGNORE_TARGETS "^linkcheck_" "^test_" "^bench_" "^-Wl" "^GTest" "^benchmark")
set(GRAPHVIZ_GENERATE_PER_TARGET FALSE)
set(GRAPHVIZ_GENERATE_DEPENDERS FALSE)
