zk_bench(bench_optimo SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_optimo.cpp LIBS zk_optimo)
target_include_directories(bench_optimo PRIVATE ${CMAKE_SOURCE_DIR}/tests/engines)
target_compile_definitions(bench_optimo PRIVATE ZK_REALISTAS="${CMAKE_SOURCE_DIR}/tests/engines/data/realistas")
