#pragma once

#include <algorithm>
#include <vector>

namespace engine {

/// Members in the order they joined, which may join and leave while it is walked. A member leaves before it dies.
template <class T>
class Roster {
public:
    void add(T& member) { members_.push_back(&member); }

    void remove(T& member)
    {
        if (const auto place = std::ranges::find(members_, &member); place != members_.end()) {
            *place = nullptr;
            ++gaps_;
        }
        tidy();
    }

    std::size_t size() const { return members_.size() - gaps_; }

    /// Visits those who were members when the walk began and still are.
    template <class Visit>
    void forEach(Visit visit)
    {
        const Walk walk(*this);
        for (std::size_t i = 0, count = members_.size(); i < count; ++i) {
            if (T* member = members_[i])
                visit(*member);
        }
    }

private:
    struct Walk {
        Roster& roster;

        explicit Walk(Roster& walked)
            : roster(walked)
        {
            ++roster.walks_;
        }

        ~Walk()
        {
            --roster.walks_;
            roster.tidy();
        }
    };

    void tidy()
    {
        if (walks_ == 0 && gaps_ * 2 > members_.size()) {
            std::erase(members_, nullptr);
            gaps_ = 0;
        }
    }

    std::vector<T*> members_;
    std::size_t gaps_ = 0;
    int walks_ = 0;
};

}
