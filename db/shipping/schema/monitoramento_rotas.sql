CREATE TABLE IF NOT EXISTS korva_ven.parametros_monitoramento (
  codigo_empresa    numeric PRIMARY KEY REFERENCES korva_fis.empresa,
  web_service_senha varchar(100)
);
-- Where a delivery is made: the place's own code and coordinates, the
-- customer's when it has no delivery location.
ALTER TABLE korva_fin.local_entrega
  ADD COLUMN IF NOT EXISTS codigo_local varchar(20),
  ADD COLUMN IF NOT EXISTS latitude     numeric(11,7),
  ADD COLUMN IF NOT EXISTS longitude    numeric(11,7);
-- Columns of the host's table korva_fin.representante that shipping reads.
ALTER TABLE korva_fin.representante
  ADD COLUMN IF NOT EXISTS fone   varchar(20),
  ADD COLUMN IF NOT EXISTS e_mail varchar(100);
-- Columns of the host's table korva_ven.produto that shipping reads.
ALTER TABLE korva_ven.produto
  ADD COLUMN IF NOT EXISTS embalagem_coletiva numeric(15,4);
