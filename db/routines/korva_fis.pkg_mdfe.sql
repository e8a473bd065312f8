-- korva_fis.pkg_mdfe__faturar_mdfe_romaneio(romaneio, tipo): one MDF-e in typing for the load list (numbered per company, its invoices' value and gross weight, the vehicle's plate), as the MDF-e tab shows it; a load list with a manifest that is not cancelled is refused.
CREATE FUNCTION korva_fis.pkg_mdfe__faturar_mdfe_romaneio(p_sequencial_romaneio numeric, p_tipo numeric)
RETURNS void
LANGUAGE plpgsql SET lock_timeout = '10s' AS $$
DECLARE
  r record;
BEGIN
  SELECT ro.sequencial_romaneio, ro.codigo_empresa, ro.placa_veiculo, e.razao_social INTO r
    FROM korva_ven.romaneio ro
    LEFT JOIN korva_fis.empresa e ON e.codigo_empresa = ro.codigo_empresa
   WHERE ro.sequencial_romaneio = p_sequencial_romaneio
     FOR UPDATE OF ro;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Romaneio % não encontrado.', p_sequencial_romaneio;
  END IF;
  IF EXISTS (SELECT 1 FROM korva_fis.mdfe m
              WHERE m.sequencial_romaneio = p_sequencial_romaneio AND coalesce(m.situacao_mdfe, 'D') <> 'C') THEN
    RAISE EXCEPTION 'O Romaneio % já possui MDFe.', p_sequencial_romaneio;
  END IF;
  -- Manifest numbers follow the invoices' rule: highest + 1 under a lock per company.
  PERFORM pg_catalog.pg_advisory_xact_lock(pg_catalog.hashtext('korva_fis.mdfe'), r.codigo_empresa::integer);
  INSERT INTO korva_fis.mdfe
         (id_mdfe, sequencial_romaneio, codigo_empresa, situacao_mdfe, numero_mdfe, serie, modelo, forma_emissao,
          data_emissao, emitente, valor_total, peso_total, placa_veiculo1)
  SELECT nextval('korva_fis.sq_mdfe'), r.sequencial_romaneio, r.codigo_empresa, 'D',
         coalesce((SELECT max(m.numero_mdfe) FROM korva_fis.mdfe m WHERE m.codigo_empresa = r.codigo_empresa), 0) + 1,
         '1', '58', 1, korva.sysdate(), r.razao_social,
         coalesce(sum(n.valor_total), 0), coalesce(sum(n.peso_bruto), 0), r.placa_veiculo
    FROM (SELECT 1) um
    LEFT JOIN korva_mat.nota_saida n ON n.sequencial_romaneio = r.sequencial_romaneio;
END $$;
