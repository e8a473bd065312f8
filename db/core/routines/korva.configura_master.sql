-- korva.configura_master(host, porta, banco, usuario, senha): the foreign
-- server "master" (postgres_fdw) of a replicated plant, made again from
-- nothing: the server, one mapping for every local user (the master's login
-- and password, readable only by the server's owner and superusers), and in
-- master_korva_ven, master_korva_fin and master_korva_mat the foreign tables
-- the box transfer reads and writes, with the users' rights on them. Run by
-- the owner's install step (scripts/dbload --master), never by users.
CREATE FUNCTION korva.configura_master(p_host text, p_porta text, p_banco text, p_usuario text, p_senha text)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  s text;
BEGIN
  FOREACH s IN ARRAY ARRAY['master_korva_ven', 'master_korva_fin', 'master_korva_mat'] LOOP
    EXECUTE format('DROP SCHEMA IF EXISTS %I CASCADE', s);
  END LOOP;
  DROP SERVER IF EXISTS master CASCADE;
  EXECUTE format('CREATE SERVER master FOREIGN DATA WRAPPER postgres_fdw OPTIONS (host %L, port %L, dbname %L)',
                 p_host, p_porta, p_banco);
  -- The statement carries the password: a failure is said without it.
  BEGIN
    EXECUTE format('CREATE USER MAPPING FOR PUBLIC SERVER master OPTIONS (user %L, password %L)', p_usuario, p_senha);
  EXCEPTION WHEN OTHERS THEN
    RAISE EXCEPTION 'O acesso ao servidor master não pôde ser gravado (%).', SQLSTATE;
  END;
  FOREACH s IN ARRAY ARRAY['master_korva_ven', 'master_korva_fin', 'master_korva_mat'] LOOP
    EXECUTE format('CREATE SCHEMA %I', s);
    EXECUTE format('GRANT USAGE ON SCHEMA %I TO korva_user', s);
  END LOOP;
  -- Of the master's tables only the columns read here; the boxes whole, as
  -- they move between the two.
  IMPORT FOREIGN SCHEMA korva_ven LIMIT TO (item_pedido_lote) FROM SERVER master INTO master_korva_ven;
  CREATE FOREIGN TABLE master_korva_ven.pedido (
    sequencial_pedido numeric, codigo_empresa numeric, codigo_cliente numeric, situacao varchar(1)
  ) SERVER master OPTIONS (schema_name 'korva_ven', table_name 'pedido');
  CREATE FOREIGN TABLE master_korva_ven.item_pedido (
    sequencial_item_pedido numeric, sequencial_pedido numeric, sequencial_produto numeric, expedido numeric(1)
  ) SERVER master OPTIONS (schema_name 'korva_ven', table_name 'item_pedido');
  CREATE FOREIGN TABLE master_korva_ven.produto (
    sequencial_produto numeric, codigo_produto varchar(20), descricao varchar(120), codigo_material numeric,
    romaneio_composicao numeric
  ) SERVER master OPTIONS (schema_name 'korva_ven', table_name 'produto');
  CREATE FOREIGN TABLE master_korva_ven.composicao (sequencial_produto numeric, sequencial_produto_filho numeric)
    SERVER master OPTIONS (schema_name 'korva_ven', table_name 'composicao');
  CREATE FOREIGN TABLE master_korva_ven.grupo_produto (
    id_grupo_produto numeric, sequencial_produto numeric, produto_substituido numeric
  ) SERVER master OPTIONS (schema_name 'korva_ven', table_name 'grupo_produto');
  CREATE FOREIGN TABLE master_korva_ven.chamada_master (rotina varchar(40), argumento numeric)
    SERVER master OPTIONS (schema_name 'korva_ven', table_name 'chamada_master');
  CREATE FOREIGN TABLE master_korva_ven.proximo_item_pedido_lote (id_item_pedido_lote numeric)
    SERVER master OPTIONS (schema_name 'korva_ven', table_name 'proximo_item_pedido_lote');
  CREATE FOREIGN TABLE master_korva_fin.cliente (codigo_cliente numeric, razao_social varchar(100))
    SERVER master OPTIONS (schema_name 'korva_fin', table_name 'cliente');
  CREATE FOREIGN TABLE master_korva_mat.material (codigo_material numeric, composicao_virtual numeric(1))
    SERVER master OPTIONS (schema_name 'korva_mat', table_name 'material');

  -- Orders, items and products are only found; boxes move; the shipped
  -- items are marked, and recounted through the call table.
  GRANT SELECT ON master_korva_ven.pedido, master_korva_ven.produto, master_korva_ven.composicao,
    master_korva_ven.grupo_produto, master_korva_ven.proximo_item_pedido_lote, master_korva_fin.cliente,
    master_korva_mat.material TO korva_user;
  GRANT SELECT, UPDATE (expedido) ON master_korva_ven.item_pedido TO korva_user;
  GRANT SELECT, INSERT, UPDATE (sequencial_item_pedido), DELETE ON master_korva_ven.item_pedido_lote TO korva_user;
  GRANT INSERT ON master_korva_ven.chamada_master TO korva_user;
END $$;
REVOKE EXECUTE ON FUNCTION korva.configura_master(text, text, text, text, text) FROM PUBLIC;
