zk_bench(bench_limites SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_limites.cpp LIBS zk_campo)
