SET TERM ^ ;

/* Every registered shipment moves its document to the status for sent documents. A status of 0
   is what the setup dialog stores for "none". */
create trigger PARCEL_XDBSEND_AI0 for PARCEL_XDBSEND active after insert position 0 as
    declare variable STATUS varchar(35);
begin
    select SOPTIONVALUE from OPREPORT where STROPTION = 'PARPLU_SENDSTAT' into :STATUS;
    if (STATUS is not null and STATUS <> '0') then
        update DOCHEAD set WREPORTINGGROUP1ID = cast(:STATUS as integer) where SDOCNO = new.SDOCNO;
end^
