-- The service taker's municipal registration.
ALTER TABLE korva_ven.entidade
  ADD COLUMN IF NOT EXISTS inscricao_municipal varchar(20);
