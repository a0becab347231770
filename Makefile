# Front door: `make run` builds a Release binary and starts plyrupt here;
# `make test` builds everything and runs every test through CTest.
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
RELEASE_DIR := build/release
TEST_DIR := build/test

.PHONY: run test release clean

release:
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DPLYRUPT_BUILD_TESTS=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS) --target plyrupt

run: release
	./$(RELEASE_DIR)/plyrupt

test:
	cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLYRUPT_WERROR=ON
	cmake --build $(TEST_DIR) -j $(JOBS)
	ctest --test-dir $(TEST_DIR) --output-on-failure -j $(JOBS)

clean:
	rm -rf build
