zk_bench(bench_dibujo SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_dibujo.cpp LIBS zk_view)
