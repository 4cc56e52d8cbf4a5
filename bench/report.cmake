zk_bench(bench_informe SOURCES ${CMAKE_CURRENT_LIST_DIR}/bench_informe.cpp LIBS zk_report)
target_include_directories(bench_informe PRIVATE ${CMAKE_SOURCE_DIR}/tests/report)
# The floor beside the report: the library called straight.
find_package(PkgConfig REQUIRED)
pkg_check_modules(XLSXWRITER REQUIRED IMPORTED_TARGET xlsxwriter)
target_link_libraries(bench_informe PRIVATE PkgConfig::XLSXWRITER)
