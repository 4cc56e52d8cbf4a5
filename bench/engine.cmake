zk_bench(bench_engine SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_engine.cpp LIBS zk_campo)
# BM_Proceso starts the engine program itself; the divider probe's square roots vectorise only
# without errno.
target_compile_definitions(bench_engine PRIVATE ZK_CARPETA_PROGRAMA="${ZK_PROGRAM_DIR}")
target_compile_options(bench_engine PRIVATE -O3 -fno-math-errno)
add_dependencies(bench_engine zk_kervatnograf)
target_include_directories(bench_engine PRIVATE ${CMAKE_SOURCE_DIR}/tests/engines)
