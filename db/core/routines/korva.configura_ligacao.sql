-- korva.configura_ligacao(servidor, host, porta, banco, usuario, senha): the
-- foreign server (postgres_fdw) of another unit's database, named as the
-- installation setting safetrace/ligacoes names it for the unit's link, made
-- again from nothing: the server, one mapping for every local user, and in
-- the schema of the same name the slaughter-side tables the traceability
-- export reads there (of the company only the columns it reads), with the
-- users' right to read them. Run by the owner's install step, never by users.
CREATE FUNCTION korva.configura_ligacao(p_servidor text, p_host text, p_porta text, p_banco text, p_usuario text,
                                        p_senha text)
RETURNS void
LANGUAGE plpgsql SET client_min_messages = warning AS $$
DECLARE
  s text := lower(p_servidor);
BEGIN
  IF s IS NULL OR s !~ '^[a-z0-9_]+$' OR s LIKE 'korva%' OR s LIKE 'pg%' OR s IN ('public', 'oracle', 'master') THEN
    RAISE EXCEPTION 'Nome de servidor de ligação inválido: %', coalesce(p_servidor, '(nenhum)');
  END IF;
  EXECUTE format('DROP SCHEMA IF EXISTS %I CASCADE', s);
  EXECUTE format('DROP SERVER IF EXISTS %I CASCADE', s);
  EXECUTE format('CREATE SERVER %I FOREIGN DATA WRAPPER postgres_fdw OPTIONS (host %L, port %L, dbname %L)',
                 s, p_host, p_porta, p_banco);
  -- The statement carries the password: a failure is said without it.
  BEGIN
    EXECUTE format('CREATE USER MAPPING FOR PUBLIC SERVER %I OPTIONS (user %L, password %L)', s, p_usuario, p_senha);
  EXCEPTION WHEN OTHERS THEN
    RAISE EXCEPTION 'O acesso ao servidor % não pôde ser gravado (%).', s, SQLSTATE;
  END;
  EXECUTE format('CREATE SCHEMA %I', s);
  EXECUTE format('GRANT USAGE ON SCHEMA %I TO korva_user', s);
  EXECUTE format('IMPORT FOREIGN SCHEMA korva_pec LIMIT TO (carcaca_pesagem, qualidade_carcaca, registro_abate, '
                 'lote_abate, ordem_compra_gado, propriedade_rural, nota_fiscal_produtor, recebimento_gado, gta, '
                 'item_recebimento_gado, especie_gado, grupo_especie) FROM SERVER %I INTO %I', s, s);
  EXECUTE format('IMPORT FOREIGN SCHEMA korva_fin LIMIT TO (cep, cidade) FROM SERVER %I INTO %I', s, s);
  EXECUTE format('CREATE FOREIGN TABLE %I.entidade (id_entidade numeric, nome varchar(100), cpf_cnpj varchar(20)) '
                 'SERVER %I OPTIONS (schema_name %L, table_name %L)', s, s, 'korva_ven', 'entidade');
  EXECUTE format('CREATE FOREIGN TABLE %I.empresa (codigo_empresa numeric, razao_social varchar(100), sif varchar(10), '
                 'cgc varchar(20), uf varchar(2), cidade varchar(60)) SERVER %I OPTIONS (schema_name %L, table_name %L)',
                 s, s, 'korva_fis', 'empresa');
  EXECUTE format('GRANT SELECT ON ALL TABLES IN SCHEMA %I TO korva_user', s);
END $$;
REVOKE EXECUTE ON FUNCTION korva.configura_ligacao(text, text, text, text, text, text) FROM PUBLIC;
