# Tests that run keltra-batch: every case folder in tests/data/cases (a data file CASE.DAT, its
# climate file, optional args.txt) against its reviewed output files, and the command line.
set(batch_cases ${CMAKE_CURRENT_SOURCE_DIR}/data/cases)
set(batch_work ${CMAKE_CURRENT_BINARY_DIR}/batch)
foreach(case airflow-layers annual-cycle classic default-days wet-stop)
    add_test(NAME batch.case.${case}
             COMMAND ${CMAKE_COMMAND} -DBATCH=$<TARGET_FILE:keltra-batch> -DCASE_DIR=${batch_cases}/${case}
                     -DWORK_DIR=${batch_work}/${case} -P ${batch_cases}/RunCase.cmake)
endforeach()
# The default case as installed: data/DEFAULT.DAT against data/CANADA.CLI, 70 days. The package
# check (scripts/check-package.sh) compares the installed programs' results with the same files.
add_test(NAME batch.case.default
         COMMAND ${CMAKE_COMMAND} -DBATCH=$<TARGET_FILE:keltra-batch> -DCASE_DIR=${batch_cases}/default
                 -DDATA_FILE=${PROJECT_SOURCE_DIR}/data/DEFAULT.DAT -DCLIMATE_DIR=${PROJECT_SOURCE_DIR}/data
                 -DWORK_DIR=${batch_work}/default -P ${batch_cases}/RunCase.cmake)

function(batch_expect name status)
    add_test(NAME batch.cli.${name} COMMAND ${CMAKE_COMMAND} -DSTATUS=${status} ${ARGN}
                                            -DWORK_DIR=${batch_work}/cli-${name} -P ${batch_cases}/Expect.cmake)
endfunction()
set(batch $<TARGET_FILE:keltra-batch>)
set(days ${batch_cases}/default-days)
batch_expect(help 0 "-DCOMMAND=${batch}\;--help"
             "-DSTDOUT=keltra-batch run CASE.DAT.*Exit status:.*  0 .*  1 .*  2 .*  3 .*  4 .*  5 .*  130 ")
batch_expect(help-units 0 "-DCOMMAND=${batch}\;--help"
             "-DSTDOUT=keltra-batch set CASE.DAT KEY=VALUE.*layer<N>.Length \\[m\\].*\\.Dv \\[m2/s\\].*layer<N>.Material")
batch_expect(progress-unknown 2 "-DCOMMAND=${batch}\;sweep\;T.DAT\;P.csv\;--out\;s\;--progress=fancy"
             "-DSTDERR=--progress needs bar or lines")
batch_expect(set-needs-a-change 2 "-DCOMMAND=${batch}\;set\;${days}/CASE.DAT" "-DSTDERR=set takes a data file and at least one KEY=VALUE")
batch_expect(version 0 "-DCOMMAND=${batch}\;--version" "-DSTDOUT=^keltra-batch ${PROJECT_VERSION}\n$")
batch_expect(no-command 2 "-DCOMMAND=${batch}" "-DSTDERR=no command given.*Usage")
batch_expect(unknown-option 2 "-DCOMMAND=${batch}\;run\;x.DAT\;--fast" "-DSTDERR=unknown option --fast")
batch_expect(unknown-edition 2 "-DCOMMAND=${batch}\;run\;x.DAT\;--edition\;other" "-DSTDERR=unknown edition other")
batch_expect(missing-value 2 "-DCOMMAND=${batch}\;run\;x.DAT\;--out" "-DSTDERR=--out needs a value")
batch_expect(missing-data-file 2 "-DCOMMAND=${batch}\;run\;NOWHERE.DAT" "-DSTDERR=NOWHERE.DAT could not be opened")
# The climate file is looked for in the current folder by default: refused, nothing written.
batch_expect(missing-climate 2 "-DCOMMAND=${batch}\;run\;${days}/CASE.DAT\;--quiet"
             "-DSTDERR=CASE.DAT: Climate file .*DAYS.CLI does not exist!" "-DNO_FILE=${batch_work}/cli-missing-climate/DAYS.MOI")
batch_expect(check-ok 0 "-DCOMMAND=${batch}\;check\;${days}/CASE.DAT\;--climate-dir\;${days}" "-DSTDERR=CASE.DAT: ok")
batch_expect(check-refused 2
             "-DCOMMAND=${batch}\;check\;${days}/CASE.DAT\;${batch_cases}/classic/CASE.DAT\;--climate-dir\;${days}"
             "-DSTDERR=CASE.DAT: ok.*COLD.CLI does not exist!.*CASE.DAT: refused")
batch_expect(unwritable-output 1
             "-DCOMMAND=${batch}\;run\;${days}/CASE.DAT\;--climate-dir\;${days}\;--out\;${days}/CASE.DAT\;--quiet"
             "-DSTDERR=Output file .*DAYS.MOI cannot be created")
# Runs that do not complete are not reported as success.
set(batch_data ${CMAKE_CURRENT_SOURCE_DIR}/data/batch)
batch_expect(print-interval-too-short 3
             "-DCOMMAND=${batch}\;run\;${batch_data}/SHORTPRINT.DAT\;--climate-dir\;${days}\;--out\;."
             "-DSTDERR=Print interval should be at least four times the stable time step.*stopped, print interval too short")
# The annual cycle over a year that ends 100 s early: one line naming the time, the run goes on.
batch_expect(climate-ran-out 4
             "-DCOMMAND=${batch}\;run\;${batch_data}/RUNOUT.DAT\;--climate-dir\;${batch_data}\;--out\;."
             "-DSTDERR=^RUNOUT.DAT: The climate data ran out at simulation time 3153[0-9]+ s \\(the climate file ends at 31535900 s\\)[^\n]*\nRUNOUT.DAT: done, but the climate data ran out")
# A device in place of the MOI file is refused before the run begins (a full disk: HostileInput.sh).
if(EXISTS /dev/full)
    batch_expect(output-not-a-file 1
                 "-DCOMMAND=${batch}\;run\;${days}/CASE.DAT\;--climate-dir\;${days}\;--out\;.\;--quiet"
                 -DLINK=DAYS.MOI -DLINK_TO=/dev/full
                 "-DSTDERR=^CASE.DAT: Output file .*/DAYS.MOI cannot be created: it is not a regular file. The run does not start.\n$")
endif()
# The implicit solver through the same case path; the classic edition has only the explicit one.
batch_expect(solver-implicit 0
             "-DCOMMAND=${batch}\;run\;${days}/CASE.DAT\;--climate-dir\;${days}\;--out\;.\;--solver\;implicit\;--record\;r.csv"
             "-DSTDERR=CASE.DAT: done, [0-9]+ steps")
batch_expect(solver-classic 2 "-DCOMMAND=${batch}\;run\;x.DAT\;--edition\;ostrum\;--solver\;implicit"
             "-DSTDERR=the classic edition has the explicit solver only")
batch_expect(solver-unknown 2 "-DCOMMAND=${batch}\;run\;x.DAT\;--solver\;fast" "-DSTDERR=--solver needs explicit or implicit")
# A classic file becomes a keltra file with material names "none", and back to the same bytes.
batch_expect(convert-to-keltra 0
             "-DCOMMAND=${batch}\;convert\;${batch_cases}/classic/CASE.DAT\;${batch_work}/cli-convert-to-keltra/K.DAT\;--edition\;keltra"
             "-DSAME_FILE=${batch_work}/cli-convert-to-keltra/K.DAT" "-DAS=${batch_cases}/classic/expected-keltra.DAT")
batch_expect(convert-to-ostrum 0
             "-DCOMMAND=${batch}\;convert\;${batch_cases}/classic/expected-keltra.DAT\;${batch_work}/cli-convert-to-ostrum/O.DAT\;--edition\;ostrum"
             "-DSAME_FILE=${batch_work}/cli-convert-to-ostrum/O.DAT" "-DAS=${batch_cases}/classic/CASE.DAT")
batch_expect(convert-needs-edition 2 "-DCOMMAND=${batch}\;convert\;a.DAT\;b.DAT" "-DSTDERR=convert needs --edition")

# The sweep machinery in core_tests; the sweep as a whole, its emitted cases under GNU parallel
# and its summary read back with Python's csv module.
target_link_libraries(core_tests PRIVATE keltra_sweep)
add_test(NAME batch.sweep
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/data/sweep/SweepTest.sh $<TARGET_FILE:keltra-batch>
                 ${CMAKE_CURRENT_SOURCE_DIR}/data/sweep ${batch_cases}/default-days ${batch_work}/sweep)
# A study: per-layer statistics, the mould index during the run against `mould` afterwards.
add_test(NAME batch.study
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/data/sweep/StudyTest.sh $<TARGET_FILE:keltra-batch>
                 ${CMAKE_CURRENT_SOURCE_DIR}/data/sweep ${batch_cases}/default-days ${batch_work}/study)
batch_expect(mould-place-unknown-class 2 "-DCOMMAND=${batch}\;run\;x.DAT\;--mould\;cell=1,class=pine"
             "-DSTDERR=--mould cell=1,class=pine: unknown class pine .very-sensitive, sensitive, medium-resistant or resistant.")
batch_expect(mould-place-twice 2 "-DCOMMAND=${batch}\;sweep\;T.DAT\;p.csv\;--out\;o\;--mould\;cell=1,class=sensitive\;--mould\;cell=1,class=sensitive,decline=0.5"
             "-DSTDERR=the place cell1_sensitive is named twice")
# The cell profiles of the default-days case beside unchanged result files, read back with
# Python's csv module; the mould index of one cell from them; bad profile files.
add_test(NAME batch.profiles.run
         COMMAND ${CMAKE_COMMAND} -DBATCH=$<TARGET_FILE:keltra-batch> -DCASE_DIR=${days}
                 -DWORK_DIR=${batch_work}/profiles-run -DPROFILES=${batch_work}/profiles.csv -P ${batch_cases}/RunCase.cmake)
set_tests_properties(batch.profiles.run PROPERTIES FIXTURES_SETUP profiles)
find_package(Python3 COMPONENTS Interpreter REQUIRED)
set(check_csv ${CMAKE_CURRENT_SOURCE_DIR}/tools/batch/check_profiles.py)
add_test(NAME batch.profiles.csv COMMAND ${Python3_EXECUTABLE} ${check_csv} profiles ${batch_work}/profiles.csv
                                         ${days}/expected/DAYS.TE2)
batch_expect(mould 0 "-DCOMMAND=${batch}\;mould\;${batch_work}/profiles.csv\;--x\;0.09\;--class\;very-sensitive\;--out\;${batch_work}/cli-mould/M.csv"
             "-DSTDOUT=Largest mould index 0.00 at 0 s .0 days 0 h.; cell 5 .x = 0.09 m., very sensitive, decline 1"
             "-DSTDERR=warning: The print interval is longer than one hour")
add_test(NAME batch.mould.csv COMMAND ${Python3_EXECUTABLE} ${check_csv} mould ${batch_work}/cli-mould/M.csv 11 0)
set_tests_properties(batch.profiles.csv batch.cli.mould PROPERTIES FIXTURES_REQUIRED profiles)
set_tests_properties(batch.cli.mould PROPERTIES FIXTURES_SETUP mould)
set_tests_properties(batch.mould.csv PROPERTIES FIXTURES_REQUIRED mould)
set(bad_profiles ${CMAKE_CURRENT_SOURCE_DIR}/data/profiles)
batch_expect(mould-no-rh 2 "-DCOMMAND=${batch}\;mould\;${bad_profiles}/no-rh.csv\;--cell\;1\;--class\;sensitive\;--out\;M.csv"
             "-DSTDERR=no-rh.csv line 1: the header lacks the column.s. rh")
# RH 104 % and a word: both lines named and skipped, the other two rows used.
batch_expect(mould-bad-rows 0 "-DCOMMAND=${batch}\;mould\;${bad_profiles}/bad-rows.csv\;--cell\;1\;--class\;sensitive\;--out\;M.csv"
             "-DSTDERR=bad-rows.csv line 3: RH 104 % lies outside 0..100 %.*bad-rows.csv line 5: .twenty. is not a number.*longer than one hour")
batch_expect(mould-needs-a-cell 2 "-DCOMMAND=${batch}\;mould\;x.csv\;--class\;sensitive" "-DSTDERR=mould needs either --cell or --x")
batch_expect(mould-unknown-class 2 "-DCOMMAND=${batch}\;mould\;x.csv\;--cell\;1\;--class\;durable" "-DSTDERR=unknown class durable; the classes are very-sensitive, sensitive, medium-resistant and resistant")
batch_expect(mould-options-with-run 2 "-DCOMMAND=${batch}\;run\;x.DAT\;--class\;sensitive" "-DSTDERR=--class does not belong to run")
# The readers of mould, sweep and summarize on FIFOs, devices, huge files and names leading
# outside the sweep's folder.
add_test(NAME batch.hostile-reading
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tools/HostileReading.sh $<TARGET_FILE:keltra-batch>
                 ${days} ${batch_work}/hostile-reading)
set_tests_properties(batch.hostile-reading PROPERTIES TIMEOUT 300)
# A study built without the windows: layer<N>.Material, unit warnings, set and show.
add_test(NAME batch.study-tools
         COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/tools/StudyTools.sh $<TARGET_FILE:keltra-batch> ${days}
                 ${batch_work}/study-tools)
