zk_bench(bench_catalogo SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_catalogo.cpp LIBS zk_loops)
