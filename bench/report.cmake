zk_bench(bench_informe SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_informe.cpp LIBS zk_report)
target_include_directories(bench_informe PRIVATE ${CMAKE_SOURCE_DIR}/tests/report)
