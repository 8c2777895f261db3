select BOOKS_LOG.DDATESTART, BOOKS_LOG.DDATEEND, TIMECODE.SNAME as TIMENAME, BOOKS_ENTRY.SNAME,
       cast(trunc(datediff(millisecond from BOOKS_LOG.DDATESTART to BOOKS_LOG.DDATEEND) / 60000)
            as numeric(12,8)) / 60 as HOURES,
       cast(trunc(datediff(millisecond from BOOKS_LOG.DDATESTART to BOOKS_LOG.DDATEEND) / 60000)
            as bigint) as MINUTES
from BOOKS_LOG
left join BOOKS_ENTRY on BOOKS_ENTRY.WBOOKSID = BOOKS_LOG.WBOOKID
left join TIMECODE on TIMECODE.WTIMEID = BOOKS_LOG.WTIMEID
where cast(BOOKS_LOG.DDATESTART as date) between :DATE1 and :DATE2
