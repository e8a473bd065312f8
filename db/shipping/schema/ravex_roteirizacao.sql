-- An order marked integrated by the route planner's send.
CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_pedido_integracao;

-- The fleet as the route planner reads it: each vehicle with its plate,
-- tare and fleet number.
CREATE OR REPLACE VIEW korva_fro.v_equipamento AS
  SELECT e.codigo_equipamento, e.descricao_equipamento, e.placa, coalesce(e.numero_placa, e.placa) AS numero_placa,
         e.codigo_tipo, e.tipo_rodado, e.tara AS tara_kg, e.numero_patrimonio, e.codigo_proprietario,
         e.id_integracao_ravex, e.ativo_inativo
    FROM korva_fro.equipamento e;

-- One import of planned routes, its load lists' orders and what it could not place.
CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_retorno_roteirizador;
CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_retorno_roteirizador_pedido;
CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_retorno_roteirizador_incon;
CREATE TABLE IF NOT EXISTS korva_ven.retorno_roteirizador (
  id_retorno_roteirizador numeric PRIMARY KEY,
  codigo_empresa          numeric,
  data_importacao         timestamp(0) without time zone,
  nome_arquivo            varchar(100),
  situacao                varchar(1)
);
CREATE TABLE IF NOT EXISTS korva_ven.retorno_roteirizador_inconsis (
  id_inconsistencia        numeric PRIMARY KEY,
  sequencial_romaneio      numeric,
  descricao_inconsistencia varchar(200),
  codigo_empresa           numeric,
  data_importacao          timestamp(0) without time zone,
  sequencial_pedido        numeric,
  placa                    varchar(10)
);
-- The route's plate against the fleet's, blanks for hyphens, active ones.
CREATE INDEX IF NOT EXISTS equipamento_placa_roteirizador
  ON korva_fro.equipamento ((replace(trim(placa), '-', ' '))) WHERE ativo_inativo = 'A';
