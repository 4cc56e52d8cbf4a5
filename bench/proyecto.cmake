zk_bench(bench_proyecto SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_proyecto.cpp LIBS zk_sistema)
